#pragma once
// Shows `ActiveObject` when it first runs.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class StartSetActive : public engine::Component {
public:
    engine::ObjectRef ActiveObject;

    void start() override;
};

}  // namespace game
