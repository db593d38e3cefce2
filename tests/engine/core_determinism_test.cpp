#include <gtest/gtest.h>

#include "engine/core/registry.hpp"
#include "support/fixture.hpp"

namespace {

// Wanders by random steps and spawns copies of itself now and then.
class Wanderer : public engine::Component {
public:
    engine::Vec3 position{};
    void update() override {
        auto& r = world().random();
        transform().translate({r.range(-1.0f, 1.0f), static_cast<float>(r.rangeInt(-1, 1)), 0});
        position = transform().position();
        if (r.rangeInt(0, 50) == 0 && world().objectCount() < 40) world().instantiate(gameObject());
    }
};
const auto regWanderer = engine::registerComponent<Wanderer>("TestWanderer").field<&Wanderer::position>("position");

const char* kWanderScene = R"({"objects": [{"name": "W", "components": [{"type": "TestWanderer"}]}]})";

std::string positions(const testing_support::TestWorld& w) {
    std::string out = std::to_string(w.objectCount());
    for (const auto& o : w.objects()) {
        auto p = o->transform().position();
        out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return out;
}

std::string runOnce(std::uint64_t seed) {
    testing_support::TestWorld w;
    w.random().reseed(seed);
    w.load(kWanderScene);
    w.step(300);
    return positions(w);
}

}  // namespace

TEST(CoreDeterminism, SameSeedGivesTheSameRun) {
    std::string a = runOnce(9), b = runOnce(9), c = runOnce(10);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// A scene reached after other scenes (the menus, an earlier stage) plays as it does when the run
// starts in it: each load restarts the random sequence from the run's seed, however much the
// scenes before drew.
TEST(CoreDeterminism, EachSceneLoadRestartsTheRandomSequenceFromTheRunsSeed) {
    const std::string fresh = runOnce(9);
    testing_support::TestWorld w;
    w.random().reseed(9);
    w.load(kWanderScene);
    w.step(77);
    EXPECT_NE(w.random().nextU64(), engine::Random(9).nextU64()) << "the first scene drew the sequence on";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w.load(kWanderScene);
        EXPECT_EQ(w.random().seed(), 9u);
        w.step(300);
        EXPECT_EQ(positions(w), fresh);
    }
    // Two loads in a row: the second starts from the seed too, whatever was drawn between them.
    w.load(R"({"objects": []})");
    EXPECT_EQ(w.random().nextU64(), engine::Random(9).nextU64());
    w.random().nextU64();
    w.load(kWanderScene);
    w.step(300);
    EXPECT_EQ(positions(w), fresh);
}
