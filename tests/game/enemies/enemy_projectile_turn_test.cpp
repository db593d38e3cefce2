// A homing shot turning across straight down keeps to the short way round.
#include <gtest/gtest.h>

#include <cmath>

#include "enemy_fixture.hpp"
#include "engine/core/math.hpp"
#include "game/enemies/enemy_bullet006.hpp"

namespace enemy_test {
namespace {

engine::Vec2 upOf(const engine::GameObject& go) { return go.transform().rotation().rotate({0, 1, 0}).xy(); }

float angleBetween(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
}

TEST_F(EnemyTest, AHomingShotTurningAcrossStraightDownTakesTheShortWay) {
    // The shot points at 170 degrees (down, a little left); the player lies at -170 degrees
    // from it (down, a little right): 20 degrees apart through straight down, 340 the other way.
    const engine::Vec2 toPlayer = engine::Quat::fromZ(-170).rotate({0, 1, 0}).xy() * 8.0f;
    StageSetup s;
    s.playerX = toPlayer.x;
    s.playerY = 14 + toPlayer.y;
    s.playerFloats = true;
    load(s);
    engine::GameObject* b = spawn("EnemyBullet006", {0, 14, 0}, engine::Quat::fromZ(170));
    auto* c = b->getComponent<game::EnemyBullet006>();
    c->TrackSpeed = 0.5f;
    c->TrackTime = 1;
    w.step();
    // Half of the 20 degrees: straight down, not half of the 340 (straight up).
    EXPECT_LT(angleBetween(upOf(*b), {0, -1}), 0.05f) << b->transform().rotation().zDegrees();
    for (int i = 0; i < 10; ++i) {
        w.step();
        EXPECT_LT(upOf(*b).y, -0.9f) << "frame " << i << ": the shot never turns up on its way";
    }
}

}  // namespace
}  // namespace enemy_test
