// The scripted trigger objects of a stage, stepped frame by frame: trigger areas entered and
// left by the real player, timers, button handlers and animation events.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_fixture.hpp"
#include "game/stage/animation_end_destroy.hpp"
#include "game/stage/animation_end_set_false.hpp"
#include "game/stage/animation_sound_player.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/click_set_active.hpp"
#include "game/stage/count_down_set_active.hpp"
#include "game/stage/trigger_controller.hpp"
#include "game/stage/trigger_set_position_ato_b.hpp"

using player_test::PlayerStageTest;

namespace {

// An area 4 units wide at x = 10 on the floor, with the given components.
std::string area(const std::string& name, const std::string& components, float x = 10) {
    // The text starts with a comma because it is appended to the fixture's object list, and
    // `components` goes in raw, so the caller passes one or more JSON objects separated by commas.
    // With size 4 by 2 and offset 1, an area at x = 10 covers x 8 to 12 and y 0 to 2, which takes
    // in a player standing at y = 0.7.
    return R"(, {"name": ")" + name + R"(", "layer": "Trigger", "position": [)" + std::to_string(x) +
           R"(, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [4, 2], "offset": [0, 1]}, )" +
           components + "]}";
}

// Parked at x = 40, away from the areas and the walking positions, until a test moves it onto the
// player to cause a death.
const char* const kSpikes =
    R"(, {"name": "Killer", "tag": "Trap", "position": [40, 0.7], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1.4]}]})";

// Adds teleports in and out of an area to the player stage. Setting the position directly keeps
// the frame counts exact, which the countdown tests rely on.
class TriggerObjects : public PlayerStageTest {
protected:
    // The default x matches the default of area(), so both must change together. The two frames
    // let the overlap register and the handlers run before the test looks; the timed door test
    // counts them in its total.
    void walkIn(float x = 10) {
        p->transform().setPosition({x, 0.7f, 0});
        w().step(2);
    }
    // x = 2 lies left of the areas used here: the one at 10 begins at 8 and the one at 20 begins
    // at 18.
    void walkOut() {
        p->transform().setPosition({2, 0.7f, 0});
        w().step(2);
    }
    game::CameraController* camera() { return obj("Main Camera")->getComponent<game::CameraController>(); }
};

// ---------------------------------------------------------------- TriggerController

TEST_F(TriggerObjects, EachTriggerTypeActsOnEnterAndOnlyTheViewTargetOneOnLeave) {
    // The targets of all five types. The trap hangs at y = 6 with gravity 0, so a change of its
    // gravityScale can only come from the trigger, and View stands at x = 30, well away from the
    // player.
    const std::string extras = R"(, {"name": "Trap", "position": [14, 6], "components": [{"type": "FallDownTrap", "TrapBody": "Trap"},
        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
      {"name": "Riser", "components": [{"type": "Animator", "controller": "furniture_spike_riser"}],
        "children": [{"name": "Spikes"}]},
      {"name": "View", "position": [30, 5]})";
    // Every type gets the same fully wired area in a fresh scene, so each round also proves that
    // the other four actions did not happen. At type 2, for example, the trap keeps gravity 0, the
    // riser stays in "Down" and only isCameraRoomOut is true.
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE("TriggerType " + std::to_string(type));
        loadAndStart({"", "", area("Area", R"({"type": "TriggerController", "TriggerType": )" + std::to_string(type) +
                                               R"(, "TriggerObject": "Trap", "ObjectAnimator": "Riser",
          "ObjectAnimatorSetTrigger": "Rise", "CameraViewTarget": "View"})") + extras});
        auto* cam = camera();
        cam->RoomOutFOV = 80;
        cam->RoomBackFOV = 62;
        auto* trapBody = obj("Trap")->getComponent<engine::Rigidbody2D>();
        auto* riser = obj("Riser")->getComponent<engine::Animator>();
        walkIn();
        w().step();
        EXPECT_EQ(trapBody->gravityScale, type == 0 ? 3.5f : 0.0f);
        EXPECT_EQ(riser->currentStateName() != "Down", type == 1);
        EXPECT_EQ(cam->isCameraRoomOut, type == 2);
        EXPECT_EQ(cam->isCameraRoomBack, type == 3);
        EXPECT_EQ(cam->Player.get() == obj("View"), type == 4);
        // The camera moves at speed 2 while it is on the view target and at 10 otherwise.
        EXPECT_FLOAT_EQ(cam->CameraSpeed, type == 4 ? 2 : 10);
        walkOut();
        // Leaving does not undo the trap: its gravity stays 3.5 once released. Only the camera's
        // speed and target go back.
        EXPECT_EQ(trapBody->gravityScale, type == 0 ? 3.5f : 0.0f);
        EXPECT_EQ(cam->CameraSpeed, 10);
        EXPECT_EQ(cam->Player.get(), obj("Player_root"));  // the fixture's camera follows the root itself
    }
}

// Each round raises the spikes, kills the player outside the area, checks the fail window's pause
// and continues. The second round runs in the same scene, so it fails if the trigger works only
// once or the riser does not come back down.
TEST_F(TriggerObjects, AnAnimationTriggerFiresOnEveryEntryAndResetIsSetWhileTheFailWindowIsUp) {
    loadAndStart({"", "", area("Area", R"({"type": "TriggerController", "TriggerType": 1, "ObjectAnimator": "Riser",
        "ObjectAnimatorSetTrigger": "Rise"})") + R"(, {"name": "Riser", "components": [{"type": "Animator", "controller": "furniture_spike_riser"}],
        "children": [{"name": "Spikes"}]})" + kSpikes});
    auto* riser = obj("Riser")->getComponent<engine::Animator>();
    auto* trig = obj("Area")->getComponent<game::TriggerController>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        walkIn();
        w().step(30);
        EXPECT_EQ(riser->currentStateName(), "Up");
        walkOut();
        // The player dies at x = 2, outside the area, so the next walkIn is a new entry and not a
        // continued stay.
        obj("Killer")->transform().setPosition(playerPos());
        stepUntil([&] { return p->isRespawn; }, 200);
        // Moved away before Continue, or the runner would resume while still touching it.
        obj("Killer")->transform().setPosition({40, 0.7f, 0});
        w().step();
        EXPECT_TRUE(trig->isRespawn);
        // Paused, so the animator waits; the trigger is set again every frame.
        for (int f = 0; f < 3; ++f) {
            // Clearing the trigger by hand first proves that it was set during this very frame and
            // is not left over from an earlier one.
            riser->resetTrigger("Reset");
            w().step();
            EXPECT_TRUE(riser->isTriggerSet("Reset"));
        }
        p->Continue();
        // With time running again the animator uses up the waiting Reset and is back in "Down"
        // within two frames.
        w().step(2);
        EXPECT_FALSE(trig->isRespawn);
        EXPECT_EQ(riser->currentStateName(), "Down");
        w().step(10);
    }
}

// ---------------------------------------------------------------- the set-active family

TEST_F(TriggerObjects, TriggerSetActiveShowsForThePlayerOnlyAndGoesOnceItsTargetIsGone) {
    loadAndStart({"", "", area("Area", R"({"type": "TriggerSetActive", "ActiveObject": "Hidden"})") +
                              R"(, {"name": "Hidden", "active": false},
      {"name": "Walker", "tag": "Enemy", "position": [40, 1], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "DamageValue"}]})"});
    // An enemy in the area must neither show the target nor use the area up.
    obj("Walker")->transform().setPosition({10, 1, 0});
    w().step(2);
    EXPECT_FALSE(shown("Hidden"));
    EXPECT_NE(obj("Area"), nullptr);
    obj("Walker")->transform().setPosition({40, 1, 0});
    w().step(2);
    walkIn();
    EXPECT_TRUE(shown("Hidden"));
    walkOut();
    w().destroy(obj("Hidden"));
    w().step();
    // The player is outside at x = 2, so the walker is the one entering here. Once the target is
    // destroyed the area must be gone after this, although the same walker changed nothing
    // earlier.
    obj("Walker")->transform().setPosition({10, 1, 0});
    w().step(2);
    EXPECT_EQ(obj("Area"), nullptr);
}

TEST_F(TriggerObjects, HidingOnEnterAndOnLeave) {
    loadAndStart({"", "", area("HideIn", R"({"type": "TriggerSetActiveFalse", "ActiveObject": "A"})") +
                              area("HideOut", R"({"type": "TriggerExitSetActiveFalse", "ActiveObject": "B"})", 20) +
                              R"(, {"name": "A"}, {"name": "B"})"});
    // The two areas cover 8 to 12 and 18 to 22, so the jump to 20 leaves the first and enters the
    // second without touching both.
    walkIn(10);
    EXPECT_FALSE(shown("A"));
    walkIn(20);
    // Entering this area must leave B alone; only walking out hides it.
    EXPECT_TRUE(shown("B"));
    walkOut();
    EXPECT_FALSE(shown("B"));
}

// Runs in a bare world without a player. find() sees active objects only, so a null result may
// mean hidden or destroyed, and findIncludingInactive() tells the two apart: Puff is merely
// hidden, while Holder, Effect and Alone are really gone.
TEST(SetActive, StartShowsClicksShowAndHideAnimationEndsHideOrRemove) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "Starter", "components": [{"type": "StartSetActive", "ActiveObject": "Secret"}]},
      {"name": "Secret", "active": false},
      {"name": "Button", "components": [{"type": "ClickSetActive", "TargetObject": "Panel"}]},
      {"name": "Panel", "active": false},
      {"name": "Puff", "components": [{"type": "AnimationEndSetFalse"}]},
      {"name": "Holder", "children": [{"name": "Effect", "components": [{"type": "AnimationEndDestroy"}]}]},
      {"name": "Alone", "components": [{"type": "AnimationEndDestroy"}]},
      {"name": "Bystander"}]})");
    w.step();
    EXPECT_TRUE(w.find("Secret") != nullptr);
    auto* click = w.find("Button")->getComponent<game::ClickSetActive>();
    click->ClickSetActiveTrue();
    EXPECT_NE(w.find("Panel"), nullptr);
    click->ClickSetActiveFalse();
    EXPECT_EQ(w.find("Panel"), nullptr);
    EXPECT_EQ(w.callOperation(*w.find("Puff"), "AnimationEnd"), 1);
    EXPECT_EQ(w.find("Puff"), nullptr);
    EXPECT_NE(w.findIncludingInactive("Puff"), nullptr);
    // Effect has a parent, and Holder goes along with it. Alone has none and removes just itself.
    w.callOperation(*w.find("Holder")->transform().find("Effect"), "AnimationEnd");
    w.callOperation(*w.find("Alone"), "AnimationEnd");
    // Removal takes effect at the end of a frame, so the step has to come before the checks.
    w.step();
    EXPECT_EQ(w.findIncludingInactive("Holder"), nullptr);
    EXPECT_EQ(w.findIncludingInactive("Effect"), nullptr);
    EXPECT_EQ(w.findIncludingInactive("Alone"), nullptr);
    EXPECT_NE(w.find("Bystander"), nullptr);
}

TEST(SetActive, AGroupGoesInTheFrameAfterItsLastMemberIsRemoved) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "Group", "components": [{"type": "DestroySelfWhenNoChild", "Children001": "E1", "Children004": "E2",
        "Children008": "E3"}]},
      {"name": "E1"}, {"name": "E2"}, {"name": "E3"}]})");
    w.step();
    // Two of the three members go at once; the group has to stay as long as one is left.
    w.destroy(w.find("E1"));
    w.destroy(w.find("E2"));
    w.step();
    EXPECT_NE(w.find("Group"), nullptr);
    w.find("E3")->setActive(false);  // hidden still exists
    w.step();
    EXPECT_NE(w.find("Group"), nullptr);
    w.destroy(w.findIncludingInactive("E3"));
    w.step();  // removed at the end of this frame
    // E3 still existed when the group looked during that frame, so the group notices the loss one
    // frame later and goes at the end of that one.
    EXPECT_NE(w.find("Group"), nullptr);
    w.step();
    EXPECT_EQ(w.find("Group"), nullptr);
}

// ---------------------------------------------------------------- A to B

TEST_F(TriggerObjects, AToBInTriggerModeShowsOnFirstEntryAndMovesOnEveryEntry) {
    loadAndStart({"", "", area("Area", R"({"type": "TriggerSetPositionAtoB", "ObjectA": "A", "ObjectB": "B",
        "TriggerToActive": true, "ActiveTime": 0})") + R"(, {"name": "A", "active": false, "position": [0, 9]},
      {"name": "B", "position": [12, 3]})"});
    // ActiveTime is 0, yet half a second without an entry must show nothing: in this mode the time
    // alone does not count.
    w().step(30);
    EXPECT_FALSE(shown("A"));
    walkIn();
    EXPECT_TRUE(shown("A"));
    EXPECT_EQ(obj("A")->transform().position(), (engine::Vec3{12, 3, 0}));
    // Both objects are moved between the entries, so the second one passes only if B's position is
    // read afresh, giving (11, 4) and not the earlier (12, 3).
    obj("A")->transform().setPosition({0, 9, 0});
    obj("B")->transform().setPosition({11, 4, 0});
    walkOut();
    walkIn();
    EXPECT_EQ(obj("A")->transform().position(), (engine::Vec3{11, 4, 0}));
    // isActive stays false here even though A was shown; the countdown mode sets it.
    EXPECT_FALSE(obj("Area")->getComponent<game::TriggerSetPositionAtoB>()->isActive);
    // With A gone, the next entry removes the area itself.
    w().destroy(obj("A"));
    walkOut();
    walkIn();
    EXPECT_EQ(obj("Area"), nullptr);
}

TEST_F(TriggerObjects, AToBInCountdownModeShowsOnceAfterItsTime) {
    // Plain load(), because the countdown runs from the scene's load and frames spent waiting for
    // the start would be missing from the count.
    load({"", "", area("Area", R"({"type": "TriggerSetPositionAtoB", "ObjectA": "A", "ObjectB": "B",
        "CountDownToActive": true, "ActiveTime": 2})") + R"(, {"name": "A", "active": false}, {"name": "B", "position": [12, 3]})"});
    auto* ab = obj("Area")->getComponent<game::TriggerSetPositionAtoB>();
    int frames = stepUntil([&] { return shown("A"); }, 300);
    // 2 seconds at 60 frames each are 120 frames.
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_TRUE(ab->isActive);
    EXPECT_FLOAT_EQ(ab->Timer, 0);
    // A is hidden by hand and 200 more frames pass, longer than the 120 of a full countdown, so a
    // second firing would show it again.
    obj("A")->setActive(false);
    w().step(200);
    EXPECT_FALSE(shown("A"));
}

// ---------------------------------------------------------------- countdown

TEST_F(TriggerObjects, ACountdownFiresOnceAfterItsGameTimeAndStandsStillWhilePaused) {
    // Type 1 shows the door and type 0 hides it. The door starts in the opposite state each time,
    // so firing always makes a visible difference.
    for (int type : {1, 0}) {
        SCOPED_TRACE("Type " + std::to_string(type));
        load({"", "", std::string(R"(, {"name": "Timer", "components": [{"type": "CountDownSetActive", "TargetObject": "Door",
          "CountDownTime": 3, "Type": )") + std::to_string(type) + R"(}]}, {"name": "Door", "active": )" +
                                  (type == 1 ? "false" : "true") + "}"});
        auto* cd = obj("Timer")->getComponent<game::CountDownSetActive>();
        engine::LogCapture log;
        w().step(60);
        w().setTimeScale(0);
        w().step(600);  // paused: ten seconds of real time change nothing
        EXPECT_EQ(shown("Door"), type == 0);
        w().setTimeScale(1);
        // The 60 frames before the pause plus about 120 after it make the 180 of three seconds.
        // The 600 paused frames are left out on purpose.
        int frames = 60 + stepUntil([&] { return cd->isTrigger; }, 400);
        EXPECT_NEAR(frames, 3 * 60, 2);
        EXPECT_EQ(shown("Door"), type == 1);
        // The log reads "time is up", followed by "open" for type 1 or "close" for type 0.
        EXPECT_TRUE(log.contains("時間到了"));
        EXPECT_TRUE(log.contains(type == 1 ? "打開" : "關掉"));
        EXPECT_FLOAT_EQ(cd->Timer, 3);
        // Once in its life.
        obj("Door")->setActive(type == 0);
        // The door was just put back to its starting state. 400 frames would fit two more
        // countdowns of 180, so a repeat would show up in the door and in the log count.
        w().step(400);
        EXPECT_EQ(shown("Door"), type == 0);
        EXPECT_EQ(log.countContaining("時間到了"), 1);
        // The click handlers still work after the countdown has fired, whichever Type is set.
        cd->ClickSetActiveTrue();
        EXPECT_TRUE(shown("Door"));
        cd->ClickSetActiveFalse();
        EXPECT_FALSE(shown("Door"));
    }
}

// A timed door as the Sky fort's rooms build it: an area shows a hidden countdown, whose time
// runs from then, not from the stage's start, and which then hides the door: three pieces of the
// real template stacked 12 units high, which a double jump does not clear.
TEST_F(TriggerObjects, ATimedDoorOpensItsSecondsAfterTheRunnerWalksInAndOnlyOnce) {
    loadAndStart({", \"PlayerDoubleJumpSkillLV\": 1", "",
                  area("Area", R"({"type": "TriggerSetActive", "ActiveObject": "Timer"})") +
                      R"(, {"name": "Timer", "active": false, "components": [{"type": "CountDownSetActive",
          "TargetObject": "Door", "CountDownTime": 3, "Type": 0}]},
        {"name": "Door", "position": [16, 0], "children": [{"name": "Piece0", "template": "SwitchDoorSkyfort"},
          {"name": "Piece1", "template": "SwitchDoorSkyfort", "position": [0, 4]},
          {"name": "Piece2", "template": "SwitchDoorSkyfort", "position": [0, 8]}]})"});
    w().step(300);  // five seconds before the runner comes: a hidden countdown does not run
    EXPECT_TRUE(shown("Door"));
    walkIn();
    EXPECT_TRUE(shown("Timer"));
    // The runner runs and double-jumps at the shut door and is held on its near side.
    p->ButtonRightDown();
    // The runner needs these frames to reach the door, and the second jump comes 20 frames after
    // the first so that it is made in mid-air.
    w().step(20);
    p->ButtonJump();
    w().step(20);
    p->ButtonJump();
    w().step(80);
    EXPECT_TRUE(shown("Door"));
    EXPECT_LT(playerPos().x, 15.6f);
    // 122 is the 2 frames of walkIn plus the 20, 20 and 80 stepped since, which leaves about 58
    // until the door opens at 180.
    int frames = 122 + stepUntil([&] { return !shown("Door"); }, 400);
    EXPECT_NEAR(frames, 3 * 60, 3);
    w().step(60);
    // The right button is still held, so the runner moves on by itself as soon as the door is
    // gone.
    EXPECT_GT(playerPos().x, 17.0f);  // and goes through where it stood
    p->ButtonRightUp();
    // Walking in again neither re-arms the countdown nor brings the door back.
    walkOut();
    walkIn();
    // 300 frames exceed the 180 of a countdown, so one that had been re-armed would have fired by
    // now.
    w().step(300);
    EXPECT_FALSE(shown("Door"));
    EXPECT_TRUE(obj("Timer")->getComponent<game::CountDownSetActive>()->isTrigger);
}

// ---------------------------------------------------------------- animation sounds

TEST_F(TriggerObjects, AnimationEventsPlayTheirClipsOverEachOther) {
    // The source has a music clip of its own that does not start by itself; the three sounds are
    // played as one-shots beside it.
    loadAndStart({"", "", R"(, {"name": "Gate", "components": [{"type": "AudioSource", "clip": "music_ruins", "playOnAwake": false},
        {"type": "AnimationSoundPlayer", "AC001": "sfx_hit", "AC002": "sfx_checkpoint", "AC003": "sfx_explosion"}]})"});
    engine::GameObject* gate = obj("Gate");
    // All four events fall into one frame. sfx_hit must be counted twice, so a later clip neither
    // replaces an earlier one nor merges with its own repeat.
    w().callOperation(*gate, "PlayAC001");
    w().callOperation(*gate, "PlayAC002");
    w().callOperation(*gate, "PlayAC001");
    w().callOperation(*gate, "PlayAC003");
    w().step();
    EXPECT_EQ(oneShots("sfx_hit").size(), 2u);
    EXPECT_EQ(oneShots("sfx_checkpoint").size(), 1u);
    EXPECT_EQ(oneShots("sfx_explosion").size(), 1u);
}

}  // namespace
