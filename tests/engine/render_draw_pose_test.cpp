// Bodies are drawn between their last two physics steps: physics steps at 50 Hz, the screen at
// 60 Hz, and a body moving at a steady speed must move on screen by the same amount every frame
// instead of standing still on every sixth frame. The game's own state is not touched.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/draw_pose.hpp"
#include "render_support.hpp"
#include "support/fixture.hpp"

using render_test::Frame;

namespace {

// A white square falling through a black view at 12 units a second (the view is 20 units tall
// at 90 degrees: 9 px a unit on 180 px, 1.8 px a frame), and a static one beside it. Drawn in
// whole pixels, the faller moves 1 or 2 px each frame; without the smoothing every sixth frame
// would show no move at all.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 90, "backgroundColor": "#000000"}]},
  {"name": "Faller", "position": [-4, 8], "components": [
    {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": true},
    {"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "SpriteRenderer", "sprite": "Square", "color": "#ffffff", "sortingLayer": "Enemies"}],
   "children": [{"name": "Badge", "position": [0, 1], "components": [
    {"type": "SpriteRenderer", "sprite": "Square", "color": "#ff0000", "sortingLayer": "Enemies"}]}]},
  {"name": "Post", "position": [4, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "Square", "color": "#00ff00", "sortingLayer": "Enemies"}]}]})";

// Centre of the pixels of one colour channel in the columns x0..x1 (screen rows, y down).
double rowCentre(const Frame& f, int x0, int x1, int (*channel)(std::uint32_t), int (*other)(std::uint32_t)) {
    double sum = 0, weight = 0;
    for (int y = 0; y < f.height; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const std::uint32_t c = f.at(x, y);
            const int v = channel(c) - other(c);
            if (v <= 0) continue;
            sum += v * (y + 0.5);
            weight += v;
        }
    }
    return weight > 0 ? sum / weight : -1;
}

int blueOf(std::uint32_t c) { return Frame::blue(c); }
int greenOf(std::uint32_t c) { return Frame::green(c); }
int none(std::uint32_t) { return 0; }

}  // namespace

TEST(DrawPose, ABodyMovingAtASteadySpeedMovesEveryFrameByTheSameAmount) {
    testing_support::TestWorld w;
    w.load(kScene);
    w.step();
    w.find("Faller")->getComponent<engine::Rigidbody2D>()->setVelocity({0, -12});
    std::vector<double> drawn;
    for (int i = 0; i < 24; ++i) {
        w.step();
        const Frame f = render_test::draw(w);
        ASSERT_GT(f.width, 0);
        drawn.push_back(rowCentre(f, 116, 132, blueOf, none));  // white has blue; the red badge has none
    }
    // Whole pixels: 1 or 2 every frame, never the 0 of a frame without a step.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const double moved = drawn[i] - drawn[i - 1];
        EXPECT_NEAR(moved, 1.5, 0.51) << "frame " << i << " moved " << moved << " px";
    }
    EXPECT_NEAR((drawn.back() - drawn.front()) / (drawn.size() - 1), 1.8, 0.1);
    // The post, which physics does not move, stays put.
    const Frame f = render_test::draw(w);
    EXPECT_NEAR(rowCentre(f, 188, 204, greenOf, blueOf), 90, 0.6);
}

TEST(DrawPose, TheLagIsThePartOfTheLastStepNotYetCoveredAndTurnsWithTheBody) {
    testing_support::TestWorld w;
    w.load(kScene);
    w.step();
    engine::GameObject* faller = w.find("Faller");
    engine::GameObject* badge = w.find("Badge");
    faller->getComponent<engine::Rigidbody2D>()->setVelocity({0, -12});
    w.step(3);
    const engine::Vec3 pose = faller->transform().position();
    const engine::Vec2 step = faller->transform().stepMotion();
    EXPECT_NEAR(step.y, -12 * 0.02f, 1e-4f) << "the last step's own move";
    const float fraction = w.time().fixedStepFraction;
    ASSERT_GT(fraction, 0.0f);
    ASSERT_LT(fraction, 1.0f);
    // The body and its child are drawn the same distance back; the game still reads the pose.
    const engine::DrawLag lag = engine::drawLag(badge->transform(), fraction);
    ASSERT_TRUE(lag.any);
    EXPECT_NEAR(lag.offset.y, 12 * 0.02f * (1 - fraction), 1e-4f);
    EXPECT_NEAR(lag.pivot.y, pose.y, 1e-5f);
    EXPECT_FLOAT_EQ(faller->transform().position().y, pose.y);
    // Right at a step the lag is gone.
    EXPECT_FALSE(engine::drawLag(badge->transform(), 1.0f).any);
    // Nothing that physics moves has no lag, and a body that stops has none after its next step.
    EXPECT_FALSE(engine::drawLag(w.find("Post")->transform(), fraction).any);
    faller->getComponent<engine::Rigidbody2D>()->setVelocity({0, 0});
    w.step(2);
    EXPECT_FALSE(engine::drawLag(badge->transform(), w.time().fixedStepFraction).any);
    // A turn is spread about the body: a quarter turn half covered leaves an eighth to go back.
    engine::DrawLag turn;
    turn.any = true;
    turn.pivot = {0, 0};
    turn.turnRadians = -engine::kPi / 4;
    const engine::Vec2 p = engine::applyDrawLag(turn, {0, 1});
    EXPECT_NEAR(p.x, std::sin(engine::kPi / 4), 1e-5f);
    EXPECT_NEAR(p.y, std::cos(engine::kPi / 4), 1e-5f);
}
