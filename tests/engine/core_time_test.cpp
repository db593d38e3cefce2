/*
 * Checks how game time drives delayed calls and fixed steps, and how operations are called by
 * name. The Counter component counts what reaches it; setup loads one and runs a single frame
 * before a test begins. The tests then change the time scale, advance the world by frames and
 * compare the counts. The expected numbers rest on 60 frames and 50 fixed steps to a second.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "support/fixture.hpp"

using testing_support::TestWorld;

namespace {

class Counter : public engine::Component {
public:
    std::int32_t fired = 0;
    std::int32_t fixedSteps = 0;
    void Fire() { ++fired; }
    void fixedUpdate() override { ++fixedSteps; }
};
const auto regCounter = engine::registerComponent<Counter>("TestCounter")
                            .field<&Counter::fired>("fired")
                            .op<&Counter::Fire>("Fire");

// The returned pointer belongs to the world and is valid only while the object lives. The one
// frame run here counts toward the world's total time.
Counter* setup(TestWorld& w) {
    w.load(R"({"objects": [{"name": "C", "components": [{"type": "TestCounter"}]}]})");
    w.step();
    return w.find("C")->getComponent<Counter>();
}

}  // namespace

TEST(CoreTime, ScheduledCallWaitsWhileTimeScaleIsZero) {
    TestWorld w;
    Counter* c = setup(w);
    c->invoke("Fire", 0.5f);
    w.setTimeScale(0);
    // 120 frames are two seconds of real time, four times the delay, yet no scaled time passes.
    w.step(120);
    EXPECT_EQ(c->fired, 0);
    EXPECT_TRUE(c->isInvoking("Fire"));
    w.setTimeScale(1);
    w.step(29);
    EXPECT_EQ(c->fired, 0);
    w.step(2);  // 0.5 s of scaled time is reached at frame 30
    EXPECT_EQ(c->fired, 1);
    EXPECT_FALSE(c->isInvoking("Fire"));
}

TEST(CoreTime, CancelledAndRemovedTargetsNeverFire) {
    TestWorld w;
    Counter* c = setup(w);
    c->invoke("Fire", 0.1f);
    c->invoke("Fire", 0.2f);
    c->cancelInvoke("Fire");
    w.step(30);
    EXPECT_EQ(c->fired, 0);
    c->invoke("Fire", 0.1f);
    // The component goes with its object, so c must not be used after this. The last check looks
    // the object up by name instead.
    w.destroy(&c->gameObject());
    w.step(30);  // the object is gone before the call is due: nothing runs, nothing crashes
    EXPECT_EQ(w.find("C"), nullptr);
}

TEST(CoreTime, UnknownOperationIsLoggedOnceAndNotScheduled) {
    TestWorld w;
    Counter* c = setup(w);
    // What was already logged is remembered outside the world, so it is cleared first; otherwise
    // an earlier report could hide this one.
    engine::clearFaultMemory();
    engine::LogCapture log;
    c->invoke("NoSuchOp", 0.1f);
    c->invoke("NoSuchOp", 0.1f);
    EXPECT_EQ(log.countContaining("NoSuchOp"), 1);
    EXPECT_EQ(w.scheduler().pending(), 0u);
}

TEST(CoreTime, FixedStepsFollowScaledTimeAndAreCappedPerFrame) {
    TestWorld w;
    Counter* c = setup(w);
    c->fixedSteps = 0;
    w.step(60);  // one second: fifty 0.02 s steps
    EXPECT_EQ(c->fixedSteps, 50);
    w.setTimeScale(0.5f);
    c->fixedSteps = 0;
    w.step(60);
    EXPECT_EQ(c->fixedSteps, 25);
    w.setTimeScale(0);
    c->fixedSteps = 0;
    w.step(60);
    EXPECT_EQ(c->fixedSteps, 0);
    w.setTimeScale(1);
    c->fixedSteps = 0;
    w.runFrame(1.0f);  // a very slow frame runs only a few steps and leaves no backlog
    EXPECT_EQ(c->fixedSteps, engine::World::kMaxFixedSteps);
    c->fixedSteps = 0;
    // One 0.02 s frame gives exactly one step, which shows that the time cut off in the slow frame
    // was dropped.
    w.runFrame(0.02f);
    EXPECT_EQ(c->fixedSteps, 1);
    // 181 frames are the one in setup plus three runs of 60; the two runFrame calls add 1.0 and
    // 0.02 s.
    EXPECT_NEAR(w.time().unscaledTime, 181.0 / 60.0 + 1.0 + 0.02, 1e-5);  // unscaled time counts every frame
}

TEST(CoreTime, CallOperationByNameReachesEveryComponentThatHasIt) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "C", "components": [{"type": "TestCounter"}, {"type": "TestCounter"}]}]})");
    engine::GameObject* go = w.find("C");
    // The result is the number of components called, so two counters on one object give 2.
    EXPECT_EQ(w.callOperation(*go, "Fire"), 2);
    EXPECT_EQ(w.callOperation(*go, "TestCounter.Fire"), 2);
    EXPECT_EQ(w.callOperation(*go, "Other.Fire"), 0);
    EXPECT_EQ(w.callOperation(*go, "Missing"), 0);
    // Each counter ran once for the plain name and once for the name with its type in front.
    EXPECT_EQ(go->getComponents<Counter>()[0]->fired, 2);
}
