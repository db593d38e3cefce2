#pragma once
// The coin label: the coins held, in the "N0" format (1,500), refreshed every frame.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class ShowCoins : public engine::Component {
public:
    std::int32_t PlayerCoins = 0;
    engine::ComponentRef<engine::Text> PlayerCoinsText;

    void awake() override;
    void update() override;

private:
    engine::ObjectRef GameManagerObject;
    std::int64_t shown_ = INT64_MIN;  // the value the label shows, so it is formatted only on a change
};

}  // namespace game
