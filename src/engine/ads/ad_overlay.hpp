#pragma once
// The simulated network's canvas root (see SimulatedAdScreen): its buttons call these operations.
#include "engine/core/component.hpp"

namespace engine {

class AdOverlay : public Component {
public:
    // Closes the shown advert if it may be closed yet.
    void Close();
    // Raises the advert's leaving-the-application event.
    void LearnMore();
};

}  // namespace engine
