/*
 * Finds the click sound for a widget by walking from its own object up through the parents, and
 * plays it once.
 */
#include "engine/ui/button_sound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace engine {

static const auto reg = registerComponent<ButtonSound>("ButtonSound")
                            .field<&ButtonSound::clickSound>("clickSound")
                            .field<&ButtonSound::volume>("volume");

void playClickSound(const Component& widget) {
    for (GameObject* o = &widget.gameObject(); o; o = o->parent()) {
        auto* sound = o->getComponent<ButtonSound>();
        // A disabled ButtonSound does not count and the walk goes on upwards; an enabled one with
        // an empty clickSound ends it in silence.
        if (!sound || !sound->isActiveAndEnabled()) continue;
        if (sound->clickSound.empty()) return;
        if (auto* source = o->getComponent<AudioSource>()) {
            source->playOneShot(sound->clickSound, sound->volume);
        } else {
            // The walk still ends here: an AudioSource further up is not tried.
            logFaultOnce("ButtonSound on \"" + o->name() + "\" in scene \"" + widget.world().activeSceneName() +
                         "\": no AudioSource on its object to play the click");
        }
        return;
    }
}

}  // namespace engine
