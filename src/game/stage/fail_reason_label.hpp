#pragma once
// The fail window's title, which names what ended the run: beaten by an enemy, caught by a
// trap or fallen into water, in Chinese when that is the player's language (1) and in English
// otherwise, also before a language is chosen. It is chosen
// every time the window opens, from the player's last death (PlayerController.lastDeathCause).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class FailReasonLabel : public engine::Component {
public:
    engine::ObjectRef Player_root;  // the object named "Player_root" when not set
    std::string BeatenText0, BeatenText1;
    std::string TrapText0, TrapText1;
    std::string WaterText0, WaterText1;

    void awake() override;
    void onEnable() override;

private:
    engine::ComponentRef<engine::Text> label_;
};

}  // namespace game
