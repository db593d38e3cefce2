// State machine behaviour: parameters, transitions, exit times, triggers across a pause.
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/core/log.hpp"

using anim_test::Rig;

namespace {

// Idle loops; "Attack" plays a half-second clip once and returns to Idle at its end.
const char* kAttack = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}],
  "clips": {
    "idle": {"length": 1, "loop": true},
    "attack": {"length": 0.5, "events": [{"time": 0, "call": "Mark"}]}
  },
  "states": [
    {"name": "Idle", "clip": "idle", "transitions": [{"to": "Attack", "when": [{"trigger": "Attack"}]}]},
    {"name": "Attack", "clip": "attack", "transitions": [{"to": "Idle", "exitTime": 1}]}
  ]
})";

}  // namespace

// Follows one trigger through a pause: set at time scale 0, kept for 120 frames without effect,
// then used up by the first running frame.
TEST(AnimState, TriggerSetDuringPauseWaitsThenIsConsumedOnce) {
    Rig r(kAttack);
    r.world.step(10);
    r.world.setTimeScale(0);
    r.animator->setTrigger("Attack");
    r.world.step(120);
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    EXPECT_TRUE(r.animator->isTriggerSet("Attack"));
    EXPECT_EQ(r.probe->count("Mark"), 0);

    r.world.setTimeScale(1);
    // One frame does three things: it takes the transition, clears the trigger and fires the event
    // at time 0 of the new clip. Hence Mark counts 1 straight away.
    r.world.step();
    EXPECT_EQ(r.animator->currentStateName(), "Attack");
    EXPECT_FALSE(r.animator->isTriggerSet("Attack"));
    EXPECT_EQ(r.probe->count("Mark"), 1);

    // 60 frames are 1 s, twice the length of the attack. A trigger that wasn't cleared would start
    // a second attack, and Mark would count 2.
    r.world.step(60);  // the attack ends after 0.5 s and nothing sends it again
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    EXPECT_EQ(r.probe->count("Mark"), 1);
}

// A trigger is cleared by the transition that uses it, not by the passing of frames. One set
// during Attack therefore survives until Idle tests it.
TEST(AnimState, TriggerSetWhileNoTransitionTestsItStaysUntilOneDoes) {
    Rig r(kAttack);
    r.animator->setTrigger("Attack");
    r.world.step();
    ASSERT_EQ(r.animator->currentStateName(), "Attack");
    r.animator->setTrigger("Attack");  // Attack has no transition on it: it waits
    // 1 + 20 frames are 0.35 s, still inside the 0.5 s clip. The next 15 bring it to 0.6 s, past
    // the end, through Idle and into the second attack.
    r.world.step(20);
    EXPECT_EQ(r.animator->currentStateName(), "Attack");
    EXPECT_TRUE(r.animator->isTriggerSet("Attack"));
    r.world.step(15);  // back in Idle at 0.5 s, where the waiting trigger starts it again
    EXPECT_EQ(r.animator->currentStateName(), "Attack");
    EXPECT_EQ(r.probe->count("Mark"), 2);
    r.animator->setTrigger("Attack");
    // Withdrawn before any frame could test it. The 40 frames below finish the second attack, and
    // the animator then has to rest in Idle with Mark still at 2.
    r.animator->resetTrigger("Attack");
    r.world.step(40);
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    EXPECT_EQ(r.probe->count("Mark"), 2);
}

namespace {
const char* kConditions = R"({
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "Speed", "type": "float", "default": 0.25}],
  "clips": {"c": {"length": 1, "loop": true}},
  "states": [
    {"name": "Idle", "clip": "c", "transitions": [
      {"to": "Run", "when": [{"bool": "Run", "is": true}]},
      {"to": "Fast", "when": [{"float": "Speed", "greater": 0.5}]},
      {"to": "Back", "when": [{"float": "Speed", "less": 0}]}]},
    {"name": "Run", "clip": "c", "transitions": [{"to": "Idle", "when": [{"bool": "Run", "is": false}]}]},
    {"name": "Fast", "clip": "c", "transitions": [{"to": "Idle", "when": [{"float": "Speed", "less": 0.5}]}]},
    {"name": "Back", "clip": "c"}
  ]
})";

// One row sets both parameters, takes one frame and names the state expected after it; "what" is
// printed on failure.
struct ConditionCase {
    const char* what;
    bool run;
    float speed;
    const char* expected;
};
}  // namespace

TEST(AnimState, BoolAndFloatConditionsPickTheState) {
    const ConditionCase cases[] = {
        {"nothing holds", false, 0.25f, "Idle"},
        {"bool true", true, 0.25f, "Run"},
        {"float at the threshold is not greater", false, 0.5f, "Idle"},
        {"float above the threshold", false, 0.51f, "Fast"},
        {"float below zero", false, -0.1f, "Back"},
        {"first listed transition wins", true, 2.0f, "Run"},
    };
    for (const auto& c : cases) {
        // A new rig for each row, so that each starts in Idle. Reusing one would test the
        // transitions of whatever state the row before ended in.
        Rig r(kConditions);
        r.animator->setBool("Run", c.run);
        r.animator->setFloat("Speed", c.speed);
        r.world.step();
        EXPECT_EQ(r.animator->currentStateName(), c.expected) << c.what;
    }
}

TEST(AnimState, ConditionsLeadBackWhenTheyStopHolding) {
    Rig r(kConditions);
    // Read before any frame has run: the defaults must be in place as soon as the controller is
    // set.
    EXPECT_FLOAT_EQ(r.animator->getFloat("Speed"), 0.25f);  // the file's default
    r.animator->setBool("Run", true);
    r.world.step();
    ASSERT_EQ(r.animator->currentStateName(), "Run");
    r.animator->setBool("Run", false);
    r.world.step();
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    r.animator->setFloat("Speed", 3);
    r.world.step();
    ASSERT_EQ(r.animator->currentStateName(), "Fast");
    // 0.4 is below Fast's limit of 0.5, so it leads back. In Idle it is neither above 0.5 nor
    // below 0, so the animator stays there and doesn't bounce away again.
    r.animator->setFloat("Speed", 0.4f);
    r.world.step();
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
}

// Reaching the exit point inside a frame moves on in that same frame, and the time left over goes
// to the next state.
TEST(AnimState, ExitTimeLeavesAtTheEndOfTheClipAndCarriesTheRest) {
    Rig r(kAttack);
    r.animator->play("Attack");
    r.world.step(29);  // 0.483 s of a 0.5 s clip
    EXPECT_EQ(r.animator->currentStateName(), "Attack");
    EXPECT_NEAR(r.animator->normalizedTime(), 29.0f / 30.0f, 1e-4f);
    r.world.step();  // 0.5 s reached inside this frame
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    // The clip ends at frame 30 (30 / 60 = 0.5 s), so the rest carried into Idle is close to 0. It
    // can't be negative or as long as a whole frame; the range leaves room for rounding in the
    // summed frame times.
    EXPECT_LT(r.animator->stateTime(), 1.0f / 60.0f);
    EXPECT_GE(r.animator->stateTime(), 0.0f);
}

// The exit point has to be crossed while the condition holds. Merely being past it isn't enough:
// at 0.6 s with "Done" just set, the animator must wait for the next pass.
TEST(AnimState, LoopingExitTimeIsTakenOnlyWhenALoopPassesIt) {
    Rig r(R"({
      "parameters": [{"name": "Done", "type": "bool"}],
      "clips": {"loop": {"length": 1, "loop": true}},
      "states": [
        {"name": "Spin", "clip": "loop", "transitions": [{"to": "Rest", "exitTime": 0.5, "when": [{"bool": "Done", "is": true}]}]},
        {"name": "Rest"}
      ]
    })");
    r.world.step(36);  // 0.6 s: the first exit point passed while "Done" was false
    r.animator->setBool("Done", true);
    // 36 + 50 frames are 1.43 s. The loop has wrapped at 1 s, but the next exit point lies at 1.5
    // s, so Spin still runs. Five more frames cross it.
    r.world.step(50);  // 1.43 s
    EXPECT_EQ(r.animator->currentStateName(), "Spin");
    r.world.step(5);  // 1.52 s: the next pass's exit point
    EXPECT_EQ(r.animator->currentStateName(), "Rest");
}

// The transition under "anyState" must work from Walk, which has no transitions of its own, but
// must not fire while its target is already playing.
TEST(AnimState, AnyStateTransitionInterruptsButDoesNotRestartItsOwnState) {
    Rig r(R"({
      "parameters": [{"name": "Hurt", "type": "trigger"}, {"name": "Walk", "type": "bool"}],
      "clips": {"c": {"length": 1, "loop": true}, "hurt": {"length": 1, "events": [{"time": 0, "call": "Mark"}]}},
      "states": [
        {"name": "Idle", "clip": "c", "transitions": [{"to": "Walk", "when": [{"bool": "Walk", "is": true}]}]},
        {"name": "Walk", "clip": "c"},
        {"name": "Hurt", "clip": "hurt", "transitions": [{"to": "Idle", "exitTime": 1}]}
      ],
      "anyState": [{"to": "Hurt", "when": [{"trigger": "Hurt"}]}]
    })");
    r.animator->setBool("Walk", true);
    r.world.step(10);
    ASSERT_EQ(r.animator->currentStateName(), "Walk");
    r.animator->setTrigger("Hurt");
    r.world.step(30);
    EXPECT_EQ(r.animator->currentStateName(), "Hurt");
    r.animator->setTrigger("Hurt");  // already hurt: waits, does not restart the clip
    r.world.step(10);
    EXPECT_EQ(r.animator->currentStateName(), "Hurt");
    // 30 + 10 frames are 40 / 60 = 0.667 s, short of the 1 s clip. Had the second trigger
    // restarted the state, the time would be near 0.167 s and Mark would count 2.
    EXPECT_NEAR(r.animator->stateTime(), 40.0f / 60.0f, 1e-3f);
    EXPECT_EQ(r.probe->count("Mark"), 1);
}

TEST(AnimState, PlayJumpsToAStateAndTimeScaleAndSpeedsSetThePace) {
    Rig r(R"({
      "clips": {"a": {"length": 2, "loop": true}, "b": {"length": 4, "loop": true, "events": [{"time": 0, "call": "Mark"}]}},
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b", "speed": 2}]
    })");
    r.world.step(30);
    r.animator->play("B");
    EXPECT_EQ(r.animator->currentStateName(), "B");
    EXPECT_EQ(r.probe->count("Mark"), 0);  // plays from the next animate phase
    r.world.step(30);                      // 0.5 s at state speed 2
    EXPECT_EQ(r.probe->count("Mark"), 1);
    // 30 frames are 0.5 s; at state speed 2 that is 1 s of the 4 s clip, or 0.25.
    EXPECT_NEAR(r.animator->normalizedTime(), 0.25f, 1e-4f);
    r.world.setTimeScale(0.5f);
    r.animator->speed = 2;
    // The world's time scale, the animator's speed and the state's speed multiply: 0.5 s x 0.5 x 2
    // x 2 = 1 s, another quarter of the clip, which brings it to 0.5.
    r.world.step(30);  // 0.25 s scaled x 2 x 2
    EXPECT_NEAR(r.animator->normalizedTime(), 0.5f, 1e-4f);
    // The second argument is a fraction of the clip, not seconds: 0.75 of 2 s is 1.5 s. Six frames
    // add 0.1 s, or 0.05 of the length.
    r.animator->play("A", 0.75f);
    r.world.setTimeScale(1);
    r.animator->speed = 1;
    r.world.step(6);
    EXPECT_NEAR(r.animator->normalizedTime(), 0.75f + 0.05f, 1e-4f);
}

TEST(AnimState, ShowingAgainStartsOverWithDefaultParameters) {
    Rig r(kConditions);
    r.animator->setBool("Run", true);
    r.world.step();
    ASSERT_EQ(r.animator->currentStateName(), "Run");
    r.thing->setActive(false);
    r.world.step(5);
    // The reset has to show at once, as no frame runs between this and the checks.
    r.thing->setActive(true);
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    EXPECT_FALSE(r.animator->getBool("Run"));

    // With this set, the same hiding and showing keeps both the state and the parameters.
    r.animator->keepStateOnDisable = true;
    r.animator->setBool("Run", true);
    r.world.step();
    r.thing->setActive(false);
    r.thing->setActive(true);
    EXPECT_EQ(r.animator->currentStateName(), "Run");
    EXPECT_TRUE(r.animator->getBool("Run"));
}

TEST(AnimState, UnknownParametersAndStatesAreReportedOnceAndIgnored) {
    Rig r(kConditions);
    // Emptied after the rig is built, so that the counts below cover just the calls in the loop.
    engine::clearFaultMemory();
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        r.animator->setTrigger("Jump");
        // A call of the wrong kind mustn't touch the value: Run stays false and the animator stays
        // in Idle.
        r.animator->setTrigger("Run");  // a bool, not a trigger
        r.animator->play("Nowhere");
        r.world.step();
    }
    EXPECT_EQ(log.countContaining("no parameter \"Jump\""), 1);
    EXPECT_EQ(log.countContaining("\"Run\" of animation \"test\" is a bool, not a trigger"), 1);
    EXPECT_EQ(log.countContaining("no state \"Nowhere\""), 1);
    EXPECT_TRUE(log.contains("test.json\": Thing: Animator"));
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    EXPECT_FALSE(r.animator->getBool("Run"));
}

TEST(AnimState, AnimatorsOfRemovedObjectsAreDropped) {
    Rig r(kAttack);
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* copy = r.world.instantiate(*r.thing);
        // The controller comes first, since the trigger is a parameter of it.
        copy->getComponent<engine::Animator>()->useController(anim_test::controllerFrom(kAttack));
        copy->getComponent<engine::Animator>()->setTrigger("Attack");
        r.world.step();
        EXPECT_EQ(copy->getComponent<anim_test::EventProbe>()->count("Mark"), 1);
        r.world.destroy(copy);
        // The count is read only after the frame that follows the last destroy. It must be 1, for
        // the rig's own animator; with nothing dropped it would be 41.
        r.world.step();
    }
    auto* system = r.world.subsystem<engine::AnimationSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->count(), 1u);
}
