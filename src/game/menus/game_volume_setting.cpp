/*
 * Keeps the slider, the audio output, the game state and the label in step. start carries the
 * volume from the audio output to the slider, ChangeGameVolume carries it the other way, and both
 * end in showPercentage.
 */
#include "game/menus/game_volume_setting.hpp"

#include "engine/audio/master_volume.hpp"
#include "engine/core/format.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void GameVolumeSetting::start() {
    slider_ = getComponent<engine::Slider>();
    if (!slider_) return reportMenuFault(*this, "no Slider on the same object");
    // slider_ must be set before this call, because the change it announces can lead straight into
    // ChangeGameVolume.
    slider_->setValue(engine::masterVolume());
    // The label shows the volume even when the slider already stood there and announced nothing.
    showPercentage(engine::masterVolume());
}

void GameVolumeSetting::ChangeGameVolume() {
    // A change may arrive before start has run, so the slider is looked up here as well.
    if (!slider_) slider_ = getComponent<engine::Slider>();
    if (!slider_) return reportMenuFault(*this, "no Slider on the same object");
    engine::setMasterVolume(slider_->value);
    // Read back instead of reusing the slider's value, so the game state and the label get what
    // the audio output really holds.
    const float volume = engine::masterVolume();
    // Without a GameManager the volume still changes and is shown; it is just not copied for
    // saving.
    if (GameManager* gm = findGameManager(*this)) gm->GameVolume = volume;
    showPercentage(volume);
}

void GameVolumeSetting::showPercentage(float volume) {
    if (!GameVolumePercentage) return reportMenuFault(*this, "the reference \"GameVolumePercentage\" is missing");
    GameVolumePercentage->text = engine::formatWhole(volume * 100.0f) + "%";
}

namespace {
const auto reg = engine::registerComponent<GameVolumeSetting>("GameVolumeSetting")
                     .field<&GameVolumeSetting::GameVolumePercentage>("GameVolumePercentage")
                     .op<&GameVolumeSetting::ChangeGameVolume>("ChangeGameVolume");
}

}  // namespace game
