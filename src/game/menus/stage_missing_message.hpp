#pragma once
// The on-screen note "This stage is still being built" / "此關卡尚在建造中", shown when a button
// asks for a stage whose scene does not exist yet. It lives on the root of the template
// "MenuStageMissing" and removes itself after `showSeconds` of real time, so it also goes away
// behind a paused game. A second request while it shows restarts its time instead of stacking.
#include "engine/core/component.hpp"

namespace game {

class StageMissingMessage : public engine::Component {
public:
    static constexpr const char* kTemplate = "MenuStageMissing";

    float showSeconds = 2.5f;

    void start() override;
    void update() override;
    void restart() { left_ = showSeconds; }

    // Shows the message in `world` (from the template) or restarts the one already shown.
    static void show(engine::World& world);

private:
    float left_ = 0;
};

}  // namespace game
