// Which components the frame loops step: every type with its own update or fixedUpdate, however
// it declares it, and none of a resting object.
#include <gtest/gtest.h>

#include "engine/core/registry.hpp"
#include "support/fixture.hpp"

namespace {

struct PublicSteps : engine::Component {
    int updates = 0, fixed = 0;
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixed; }
};
// Overrides kept private, as some components do: they must still run.
class PrivateSteps : public engine::Component {
public:
    int updates = 0, fixed = 0;

private:
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixed; }
};
// Steps inherited from a base between it and Component.
struct InheritedSteps : PublicSteps {};
struct NoSteps : engine::Component {};

const auto regA = engine::registerComponent<PublicSteps>("TestPublicSteps");
const auto regB = engine::registerComponent<PrivateSteps>("TestPrivateSteps");
const auto regC = engine::registerComponent<InheritedSteps>("TestInheritedSteps");
const auto regD = engine::registerComponent<NoSteps>("TestNoSteps");

template <class T>
void expectStepped(const T& c, bool stepped) {
    EXPECT_EQ(c.updates > 0, stepped);
    EXPECT_EQ(c.fixed > 0, stepped);
}

}  // namespace

TEST(CoreFrameSteps, EveryTypeWithItsOwnStepsRunsAndARestingObjectDoesNot) {
    EXPECT_FALSE(engine::ComponentType::find("TestNoSteps")->hasUpdate);
    EXPECT_FALSE(engine::ComponentType::find("TestNoSteps")->hasFixedUpdate);
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "A", "components": [{"type": "TestPublicSteps"}, {"type": "TestPrivateSteps"},
                                   {"type": "TestInheritedSteps"}, {"type": "TestNoSteps"}],
       "children": [{"name": "Child", "components": [{"type": "TestPublicSteps"}]}]}]})");
    engine::GameObject* a = w.find("A");
    w.stepSeconds(0.1f);
    expectStepped(*a->getComponent<PublicSteps>(), true);
    expectStepped(*a->getComponent<PrivateSteps>(), true);
    expectStepped(*a->getComponent<InheritedSteps>(), true);

    // Resting, with its children and with a component added while it rests.
    a->setResting(true);
    auto* later = a->addComponent<PublicSteps>();
    const int before = a->getComponent<PrivateSteps>()->updates;
    const int childBefore = w.find("Child")->getComponent<PublicSteps>()->updates;
    w.stepSeconds(0.1f);
    EXPECT_EQ(a->getComponent<PrivateSteps>()->updates, before);
    EXPECT_EQ(w.find("Child")->getComponent<PublicSteps>()->updates, childBefore);
    expectStepped(*later, false);
    // And back.
    a->setResting(false);
    w.stepSeconds(0.1f);
    EXPECT_GT(a->getComponent<PrivateSteps>()->updates, before);
    EXPECT_GT(w.find("Child")->getComponent<PublicSteps>()->updates, childBefore);
    expectStepped(*later, true);
}
