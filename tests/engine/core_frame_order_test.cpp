// The order inside a frame: a new object's start before its fixed steps and its update, and
// delayed calls due at the same moment in the order they were scheduled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "support/fixture.hpp"

using testing_support::TestWorld;

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

class FrameOrder : public engine::Component {
public:
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void One() { note("One"); }
    void Two() { note("Two"); }
    void Three() { note("Three"); }

private:
    void note(const char* what) { calls().push_back(gameObject().name() + "." + what); }
};
const auto regFrameOrder = engine::registerComponent<FrameOrder>("TestFrameOrder")
                               .op<&FrameOrder::One>("One")
                               .op<&FrameOrder::Two>("Two")
                               .op<&FrameOrder::Three>("Three");

std::vector<std::string> take() {
    auto c = calls();
    calls().clear();
    return c;
}

}  // namespace

TEST(CoreFrameOrder, ANewObjectsFirstFrameRunsStartThenItsFixedStepsThenUpdate) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "A", "components": [{"type": "TestFrameOrder"}]}]})");
    calls().clear();
    w.runFrame(0.04f);  // two fixed steps of 0.02 s fall in this frame
    EXPECT_EQ(take(), (std::vector<std::string>{"A.start", "A.fixed", "A.fixed", "A.update"}));
    // One made during a frame gets the same first frame, the next frame.
    engine::GameObject* copy = w.instantiate(*w.find("A"));
    copy->setName("B");
    calls().clear();
    w.runFrame(0.04f);
    EXPECT_EQ(take(), (std::vector<std::string>{"B.start", "A.fixed", "B.fixed", "A.fixed", "B.fixed", "A.update",
                                                "B.update"}));
}

TEST(CoreFrameOrder, CallsDueAtTheSameMomentRunInTheOrderTheyWereScheduled) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "A", "components": [{"type": "TestFrameOrder"}]},
                           {"name": "B", "components": [{"type": "TestFrameOrder"}]}]})");
    w.step();
    auto* a = w.find("A")->getComponent<FrameOrder>();
    auto* b = w.find("B")->getComponent<FrameOrder>();
    // Twice: the order holds for the calls scheduled after the first ones ran as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        a->invoke("Two", 0.25f);
        b->invoke("One", 0.25f);
        a->invoke("Three", 0.25f);
        a->invoke("One", 0.25f);
        calls().clear();
        w.runFrame(0.5f);
        std::vector<std::string> ran;
        for (const auto& c : take()) {
            if (c.find("fixed") == std::string::npos && c.find("update") == std::string::npos) ran.push_back(c);
        }
        EXPECT_EQ(ran, (std::vector<std::string>{"A.Two", "B.One", "A.Three", "A.One"}));
    }
}
