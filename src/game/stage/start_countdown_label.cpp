/*
 * Drives a text label through two timed phases. start() resolves the references and copies the
 * starting time into left_; update() then runs that copy down and rewrites the text only when the
 * whole second changes. Once the player's GameStart flag is seen, goLeft_ takes over, and when it
 * runs out the text is blanked once and finished_ turns further updates into an immediate return.
 */
#include "game/stage/start_countdown_label.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {
namespace {
// A countdown of more than a day is a typing slip; showing it rounded this far is enough.
constexpr float kLongestShown = 99999;
}  // namespace

std::int32_t StartCountdownLabel::shownSeconds(float secondsLeft) {
    // Negated so that NaN also lands here; casting NaN to an integer would be undefined.
    if (!(secondsLeft > 0)) return 0;
    if (secondsLeft > kLongestShown) secondsLeft = kLongestShown;
    // Rounding up makes 2.1 show as 3, and 1 stays up until nothing is left.
    return static_cast<std::int32_t>(std::ceil(secondsLeft));
}

void StartCountdownLabel::start() {
    if (!Label) Label = getComponent<engine::Text>();
    // Not fatal: show() skips a missing Text, so the timing still runs.
    if (!Label) reportSceneFault(*this, "StartCountdownLabel.start", "no Text on this object");
    if (!Player_root) Player_root = world().find("Player_root");
    auto* player = Player_root ? Player_root->getComponent<PlayerController>() : nullptr;
    if (!player) {
        reportSceneFault(*this, "StartCountdownLabel.start", "\"Player_root\" is missing or has no PlayerController");
        return;
    }
    left_ = player->GameStartCountDownSec;
}

void StartCountdownLabel::update() {
    if (finished_) return;
    engine::GameObject* root = Player_root.get();
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    if (!player) return;
    const float dt = world().time().deltaTime;
    if (!started_) {
        if (player->GameStart) {
            started_ = true;
            goLeft_ = GoSeconds;
            show(GoText);
            // Leaving here gives GoText its full GoSeconds, as this frame's dt is not taken off.
            return;
        }
        if (player->isDead || player->isClear) return;
        if (left_ > 0) left_ -= dt;
        const std::int32_t s = shownSeconds(left_);
        // A countdown that has run out waits for the player's flag with the last second shown.
        if (s > 0 && s != shown_) {
            shown_ = s;
            show(std::to_string(s));
        }
        return;
    }
    goLeft_ -= dt;
    if (goLeft_ <= 0) {
        finished_ = true;
        show(std::string());
    }
}

void StartCountdownLabel::show(const std::string& text) {
    if (engine::Text* t = Label.get()) t->text = text;
}

static const auto reg = engine::registerComponent<StartCountdownLabel>("StartCountdownLabel")
                            .field<&StartCountdownLabel::Player_root>("Player_root")
                            .field<&StartCountdownLabel::Label>("Label")
                            .field<&StartCountdownLabel::GoText>("GoText")
                            .field<&StartCountdownLabel::GoSeconds>("GoSeconds");

}  // namespace game
