// Clips: tracks moving objects along keyframes and events firing at their times.
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"

using anim_test::Rig;

namespace {

// A boss-style path: the object travels right, then up; the arm turns while it goes.
const char* kPath = R"({
  "clips": {"path": {"length": 3, "tracks": [
    {"property": "position", "keys": [[0, 0, 0], [1, 10, 0], [2, 10, 5]]},
    {"path": "Body/Arm", "property": "rotation", "keys": [[0, 0], [2, 90]]}
  ]}},
  "states": [{"name": "Path", "clip": "path"}]
})";

engine::Vec3 pos(const engine::GameObject* go) { return go->transform().localPosition(); }

}  // namespace

TEST(AnimClip, PathClipMovesTheObjectAlongItsKeysOnTime) {
    Rig r(kPath);
    struct Point {
        int frame;  // frames of 1/60 s since the start
        float x, y, armDegrees;
    };
    // The arm turns 90 degrees in 2 s, so frame 30, at 0.5 s, gives 22.5. By frame 90, at 1.5 s,
    // the object is halfway between its second and third keys, at y 2.5.
    const Point points[] = {
        {30, 5, 0, 22.5f},   // halfway to the first key
        {60, 10, 0, 45},     // at the first key
        {90, 10, 2.5f, 67.5f},
        {150, 10, 5, 90},    // past the last key: it stays there
    };
    int done = 0;
    for (const auto& p : points) {
        // The table holds absolute frames while step() takes a number of frames to advance, hence
        // the difference: 30, 30, 30, then 60.
        r.world.step(p.frame - done);
        done = p.frame;
        EXPECT_NEAR(pos(r.thing).x, p.x, 1e-3f) << "frame " << p.frame;
        EXPECT_NEAR(pos(r.thing).y, p.y, 1e-3f) << "frame " << p.frame;
        EXPECT_NEAR(r.arm()->transform().localRotation().zDegrees(), p.armDegrees, 1e-2f) << "frame " << p.frame;
    }
}

TEST(AnimClip, PositionKeysWithTwoValuesLeaveDepthAlone) {
    Rig r(kPath);
    // A position key is a time followed by x and y. With no third value the clip has no say over
    // z, so the 4 set here must survive.
    r.thing->transform().setLocalPosition({0, 0, 4});
    r.world.step(30);
    EXPECT_NEAR(pos(r.thing).z, 4, 1e-6f);
}

TEST(AnimClip, EventAtTheEndOfALoopFiresOncePerLoop) {
    // "End" sits exactly on the clip's length and "Mark" on its start, so both fall due at the
    // same instant whenever the loop wraps.
    Rig r(R"({
      "clips": {"loop": {"length": 1, "loop": true, "events": [{"time": 1, "call": "End"}, {"time": 0, "call": "Mark"}]}},
      "states": [{"name": "Loop", "clip": "loop"}]
    })");
    r.world.step(90);  // 1.5 s
    EXPECT_EQ(r.probe->count("End"), 1);
    EXPECT_EQ(r.probe->count("Mark"), 2);  // at 0 and at 1
    r.world.step(120);  // 3.5 s
    // At 3.5 s three passes have ended, at 1, 2 and 3 s, and four have begun, at 0, 1, 2 and 3 s.
    EXPECT_EQ(r.probe->count("End"), 3);
    EXPECT_EQ(r.probe->count("Mark"), 4);
    // In time order: the end of one pass, then the start of the next.
    std::vector<std::string> expected{"Mark", "End", "Mark", "End", "Mark", "End", "Mark"};
    EXPECT_EQ(r.probe->ops(), expected);
}

TEST(AnimClip, LongFrameFiresEveryPassInOrderWithThePoseOfEachEvent) {
    // The events are listed latest first, so the firing order checked below must come from their
    // times and not from their place in the text.
    Rig r(R"({
      "clips": {"walk": {"length": 1, "loop": true,
        "tracks": [{"property": "position", "keys": [[0, 0, 0], [1, 1, 0]]}],
        "events": [{"time": 0.75, "call": "B"}, {"time": 0.25, "call": "A"}]}},
      "states": [{"name": "Walk", "clip": "walk"}]
    })");
    // One frame of 2.5 s covers two whole passes and half of a third. The next "B" would be due at
    // 2.75.
    r.world.runFrame(2.5f);
    std::vector<std::string> expected{"A", "B", "A", "B", "A"};
    // Fatal on purpose, because the loop below indexes five recorded calls.
    ASSERT_EQ(r.probe->ops(), expected);
    const float times[] = {0.25f, 0.75f, 1.25f, 1.75f, 2.25f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(r.probe->calls[i].stateTime, times[i], 1e-5f);
        // x runs from 0 to 1 in each pass, so it equals the fractional part of the time: 0.25 for
        // the event at 1.25. The pose is therefore set for each event, not once at the end of the
        // frame.
        EXPECT_NEAR(r.probe->calls[i].x, times[i] - static_cast<float>(static_cast<int>(times[i])), 1e-5f);
    }
    EXPECT_NEAR(pos(r.thing).x, 0.5f, 1e-5f);
    r.world.runFrame(0.2f);  // 2.7 s: B at 2.75 has not come yet
    EXPECT_EQ(r.probe->calls.size(), 5u);
}

TEST(AnimClip, EndEventOfAOneShotClipFiresOnce) {
    Rig r(R"({
      "clips": {"die": {"length": 0.5, "events": [{"time": 0.5, "call": "End"}]}},
      "states": [{"name": "Die", "clip": "die"}]
    })");
    // 29 frames are about 0.483 s and 31 about 0.517 s. The checks stay on either side of 0.5 s,
    // so rounding in the summed frame times cannot decide the result.
    r.world.step(29);
    EXPECT_EQ(r.probe->count("End"), 0);
    r.world.step(2);
    EXPECT_EQ(r.probe->count("End"), 1);
    r.world.runFrame(10.0f);
    r.world.step(60);
    EXPECT_EQ(r.probe->count("End"), 1);
    // Time keeps running past the end of a one-shot clip, so a value above 1 does not mean another
    // pass, and the event must not repeat.
    EXPECT_GT(r.animator->normalizedTime(), 1.0f);
}

TEST(AnimClip, ActiveFrameAndColourTracksDriveTheTarget) {
    Rig r(R"({
      "clips": {"show": {"length": 1, "tracks": [
        {"path": "Body", "property": "active", "keys": [[0, false], [0.5, true]]},
        {"path": "Body/Arm", "property": "frame", "keys": [[0, 0], [0.25, 3], [0.75, 1]]},
        {"property": "color", "keys": [[0, 1, 0, 0, 1], [1, "#0000ff80"]]}
      ]}},
      "states": [{"name": "Show", "clip": "show"}]
    })");
    auto* sprite = r.thing->getComponent<engine::SpriteRenderer>();
    auto* armSprite = r.arm()->getComponent<engine::SpriteRenderer>();
    engine::GameObject* body = r.thing->transform().find("Body");
    r.world.step(12);  // 0.2 s
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(armSprite->frame, 0);
    // Red falls from 1 to 0 over one second, so 0.2 s leaves 0.8, while blue has risen to 0.2.
    EXPECT_NEAR(sprite->color.r, 0.8f, 1e-3f);
    EXPECT_NEAR(sprite->color.b, 0.2f, 1e-3f);
    r.world.step(18);  // 0.5 s: frames hold until the next key, the flag flips at its key
    EXPECT_TRUE(body->activeSelf());
    // The key at 0.25 s still holds at 0.5 s. Frames are not blended, so no value between 3 and 1
    // appears on the way to the key at 0.75 s.
    EXPECT_EQ(armSprite->frame, 3);
    r.world.step(60);
    EXPECT_EQ(armSprite->frame, 1);
    EXPECT_NEAR(sprite->color.b, 1.0f, 1e-6f);
    // The last key is written as a hex string, whose final pair 80 is 128 out of 255.
    EXPECT_NEAR(sprite->color.a, 128.0f / 255.0f, 1e-6f);
}

TEST(AnimClip, EnteringAStateRestoresWhatItsClipDoesNotAnimate) {
    Rig r(R"({
      "parameters": [{"name": "Hurt", "type": "trigger"}],
      "clips": {
        "idle": {"length": 1, "loop": true, "tracks": [{"property": "scale", "keys": [[0, 1, 1], [1, 1, 1]]}]},
        "hurt": {"length": 0.2, "tracks": [{"property": "color", "keys": [[0, 1, 0, 0, 1], [0.2, 1, 0.2, 0.2, 1]]}]}
      },
      "states": [
        {"name": "Idle", "clip": "idle", "transitions": [{"to": "Hurt", "when": [{"trigger": "Hurt"}]}]},
        {"name": "Hurt", "clip": "hurt", "transitions": [{"to": "Idle", "exitTime": 1}]}
      ]
    })");
    auto* sprite = r.thing->getComponent<engine::SpriteRenderer>();
    r.animator->setTrigger("Hurt");
    r.world.step(6);
    EXPECT_EQ(r.animator->currentStateName(), "Hurt");
    // Six frames are 0.1 s, half of the 0.2 s flash, so green is halfway from 0 to 0.2. This holds
    // only if the frame that takes the trigger also counts towards the new state.
    EXPECT_NEAR(sprite->color.g, 0.1f, 1e-3f);
    // 16 frames in all, about 0.27 s. The exit time of 1 means one full length of the clip, 0.2 s,
    // so the return to Idle has happened.
    r.world.step(10);
    EXPECT_EQ(r.animator->currentStateName(), "Idle");
    // Idle animates scale alone and would never undo the red tint. Entering the state has to
    // restore the colour.
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 1}));  // the colour from before the flash
}

TEST(AnimClip, EventThatHidesItsObjectStopsItAndShowingReplaysTheClip) {
    Rig r(R"({
      "clips": {"puff": {"length": 0.5, "events": [{"time": 0.5, "call": "HideSelf"}, {"time": 0.5, "call": "Mark"}]}},
      "states": [{"name": "Puff", "clip": "puff"}]
    })");
    r.world.step(40);
    EXPECT_FALSE(r.thing->activeSelf());
    EXPECT_EQ(r.probe->count("HideSelf"), 1);
    // Both events share the time 0.5 and run in the order listed, so hiding the object cancels an
    // event that was already due in the same frame.
    EXPECT_EQ(r.probe->count("Mark"), 0);  // the object was hidden before this event's turn
    r.world.step(20);
    r.thing->setActive(true);
    // Long enough to reach 0.5 s again only if the clip restarts from zero. Resuming where it
    // stopped would not fire the event a second time.
    r.world.step(40);
    EXPECT_EQ(r.probe->count("HideSelf"), 2);
}

TEST(AnimClip, EventWithoutAReceiverIsReportedOnce) {
    Rig r(R"({
      "clips": {"c": {"length": 0.1, "loop": true, "events": [{"time": 0.05, "call": "Nobody"}]}},
      "states": [{"name": "S", "clip": "c"}]
    })");
    // The report is made once per fault, so the memory is cleared first to keep an earlier report
    // from suppressing the one expected here.
    engine::clearFaultMemory();
    engine::LogCapture log;
    // One second covers about ten passes of the 0.1 s loop, each calling the missing op.
    r.world.step(60);
    EXPECT_EQ(log.countContaining("calls \"Nobody\", which no component of the object has"), 1);
}

TEST(AnimClip, EventsOnAFrameBoundaryFireOnce) {
    Rig r(R"({
      "clips": {"loop": {"length": 1, "loop": true, "events": [{"time": 1, "call": "End"}, {"time": 0, "call": "Mark"}, {"time": 0.5, "call": "A"}]}},
      "states": [{"name": "Loop", "clip": "loop"}]
    })");
    // 0.25 is exact in binary, so the sums hit the event times without rounding. An event on the
    // boundary of two frames must go to one of them, neither to both nor to none.
    for (int i = 0; i < 8; ++i) r.world.runFrame(0.25f);  // frames end exactly on 0.5, 1, 1.5, 2
    EXPECT_EQ(r.probe->count("Mark"), 3);  // 0, 1, 2
    EXPECT_EQ(r.probe->count("A"), 2);     // 0.5, 1.5
    EXPECT_EQ(r.probe->count("End"), 2);   // 1, 2
}
