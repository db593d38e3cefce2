/*
 * Opening the window runs onEnable, which reads the player's last death cause and the chosen
 * language and writes one of six texts into the Text found by awake(). awake() must therefore have
 * run first. Texts ending in 0 are English and those ending in 1 Chinese.
 */
#include "game/stage/fail_reason_label.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void FailReasonLabel::awake() {
    label_ = getComponent<engine::Text>();
    if (!label_) reportSceneFault(*this, "FailReasonLabel.awake", "no Text on the same object");
}

void FailReasonLabel::onEnable() {
    // The object found by name is kept for later openings; a lookup that finds nothing leaves the
    // reference empty, so the next opening tries again.
    if (!Player_root) Player_root = world().find("Player_root");
    engine::GameObject* root = Player_root.get();
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    engine::Text* label = label_.get();
    // Leaves the title as it stands; a missing Text was already reported by awake().
    if (!player || !label) return;
    // English unless the player chose Chinese: the title must name the cause in any case.
    GameManager* gm = findGameManager(*this);
    const bool english = !gm || gm->Language != 1;
    switch (player->lastDeathCause) {
        case PlayerController::DeathCause::Water: label->text = english ? WaterText0 : WaterText1; break;
        case PlayerController::DeathCause::Trap: label->text = english ? TrapText0 : TrapText1; break;
        case PlayerController::DeathCause::Beaten: label->text = english ? BeatenText0 : BeatenText1; break;
        // No cause recorded: the text already in the label stays.
        case PlayerController::DeathCause::None: break;
    }
}

static const auto reg = engine::registerComponent<FailReasonLabel>("FailReasonLabel")
                            .field<&FailReasonLabel::Player_root>("Player_root")
                            .field<&FailReasonLabel::BeatenText0>("BeatenText0")
                            .field<&FailReasonLabel::BeatenText1>("BeatenText1")
                            .field<&FailReasonLabel::TrapText0>("TrapText0")
                            .field<&FailReasonLabel::TrapText1>("TrapText1")
                            .field<&FailReasonLabel::WaterText0>("WaterText0")
                            .field<&FailReasonLabel::WaterText1>("WaterText1");

}  // namespace game
