/*
 * Turns stage numbers into scene names, checks names, and carries out the scene changes of the
 * menu buttons. A button calls fadeThenLoad each frame with its own timer and press flag; when the
 * time is up, that goes through loadSceneIfBuilt, which refuses scenes without a file. No state is
 * kept here: it all belongs to the caller.
 */
#include "game/menus/scene_navigation.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/menus/stage_missing_message.hpp"

namespace game {

std::string stageSceneName(std::int32_t stageID) {
    return (stageID <= 9 ? "Stage00" : "Stage0") + std::to_string(stageID);
}

bool isKnownSceneName(const std::string& name) {
    static const char* const kMenus[] = {"LogoPage", "StartMenu", "SelectStage", "UpgradePage", "EndScene"};
    for (const char* m : kMenus) {
        if (name == m) return true;
    }
    // The upper bound 24 must agree with the last stage in sceneAfterStage.
    for (std::int32_t id = 1; id <= 24; ++id) {
        if (name == stageSceneName(id)) return true;
    }
    // Anything else must be a plain name (never a path) with a scene file.
    if (name.empty()) return false;
    for (char c : name) {
        // Dots and slashes fail here, so a path never reaches the file check below.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return engine::World::sceneExists(name);
}

// Stage 9 gives "Stage010", 23 gives "Stage024", and 24 or more gives "EndScene".
std::string sceneAfterStage(std::int32_t stageID) {
    if (stageID >= 24) return "EndScene";
    // stageID < 24 here, so the sum cannot overflow.
    return stageSceneName(stageID + 1);
}

bool loadSceneIfBuilt(engine::Component& from, const std::string& scene) {
    if (scene.empty()) {
        reportMenuFault(from, "no scene to load (empty scene name)");
        return false;
    }
    if (!engine::World::sceneExists(scene)) {
        reportMenuFault(from, "no scene file named \"" + scene + "\"; nothing loaded");
        StageMissingMessage::show(from.world());
        return false;
    }
    from.world().loadScene(scene);
    return true;
}

void findFadeOut(const engine::Component& asker, engine::ObjectRef& object,
                 engine::ComponentRef<engine::Animator>& animator) {
    engine::GameObject* go = asker.world().find("FadeOut");
    // Both references are overwritten even when nothing is found, so the caller never keeps an old
    // one.
    object = go;
    animator = go ? go->getComponent<engine::Animator>() : nullptr;
    if (!go) {
        reportMenuFault(asker, "no active object named \"FadeOut\"");
    } else if (!animator) {
        reportMenuFault(asker, "\"FadeOut\" has no Animator");
    }
}

void fadeThenLoad(engine::Component& owner, float& timer, bool& isPressed,
                  const engine::ComponentRef<engine::Animator>& fadeAnimator, const std::string& target) {
    if (isPressed) {
        if (engine::Animator* a = fadeAnimator.get()) {
            a->setTrigger("FadeOut");
        } else {
            reportMenuFault(owner, "the fade-out animator is missing; loading without a fade");
        }
        // With timer 0.25 and frames of 0.1 s it goes 0.15, 0.05, -0.05, so the third frame loads.
        // At time scale 0 it would not run down, hence the scale reset in the stage buttons'
        // presses.
        timer -= owner.world().time().deltaTime;
    }
    if (timer <= 0) {
        isPressed = false;
        timer = 0;
        loadSceneIfBuilt(owner, target);
    }
}

}  // namespace game
