#pragma once
// Scene names of the game and the ways menu buttons move between scenes.
//
// Scenes: "LogoPage", "StartMenu", "SelectStage", "UpgradePage", the stages "Stage001" ...
// "Stage024" and "EndScene". A stage that is listed but not built yet has no scene file: asking
// for it shows the "still being built" message (StageMissingMessage) and loads nothing, so an
// unfinished game never stops on a missing file.
#include <cstdint>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

// "Stage00" + n for stages up to 9, "Stage0" + n from 10 on (stage 7: "Stage007", 12: "Stage012").
std::string stageSceneName(std::int32_t stageID);
// True for the scene names above, whether or not the scene is built yet, and for any other
// plain name (letters, digits, '_'; never a path) that has a scene file (showcase scenes).
bool isKnownSceneName(const std::string& name);
// Where the next-stage button leads after stage `stageID`: the next stage, or "EndScene" after 24.
std::string sceneAfterStage(std::int32_t stageID);

// Asks for `scene` to load at the end of the frame when its file exists. Otherwise shows the
// stage-missing message, logs the fault once and loads nothing. An empty name only logs.
bool loadSceneIfBuilt(engine::Component& from, const std::string& scene);

// Finds the object named "FadeOut" and its animator, logging a fault once for each one missing.
void findFadeOut(const engine::Component& asker, engine::ObjectRef& object,
                 engine::ComponentRef<engine::Animator>& animator);

// The fade-then-load step, once a frame: while pressed, the "FadeOut" trigger is set again and
// the scaled frame time runs off `timer`; then, pressed or not, a timer at or below 0 is reset
// to 0, the press cleared and `target` loaded. A button whose timer starts at 0 therefore loads
// at its first frame: every button of this kind needs a positive fade time.
void fadeThenLoad(engine::Component& owner, float& timer, bool& isPressed,
                  const engine::ComponentRef<engine::Animator>& fadeAnimator, const std::string& target);

}  // namespace game
