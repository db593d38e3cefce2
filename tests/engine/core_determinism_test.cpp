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

std::string runOnce(std::uint64_t seed) {
    testing_support::TestWorld w;
    w.random().reseed(seed);
    w.load(R"({"objects": [{"name": "W", "components": [{"type": "TestWanderer"}]}]})");
    w.step(300);
    std::string out = std::to_string(w.objectCount());
    for (const auto& o : w.objects()) {
        auto p = o->transform().position();
        out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return out;
}

}  // namespace

TEST(CoreDeterminism, SameSeedGivesTheSameRun) {
    std::string a = runOnce(9), b = runOnce(9), c = runOnce(10);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
