// The designer values of the shooting and special kinds, as their templates ship, held to what
// makes them fair on a phone: what comes at the runner from behind, where the screen shows
// least, is on screen at least 0.4 s before it arrives; shots are slower than the runner, short
// and in the warning colour; every attack is announced at least 0.4 s ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/enemy003.hpp"
#include "game/enemies/enemy004.hpp"
#include "game/enemies/enemy007.hpp"
#include "game/enemies/enemy009.hpp"
#include "game/enemies/enemy010.hpp"
#include "game/enemies/enemy011.hpp"
#include "game/enemies/enemy013.hpp"
#include "game/enemies/enemy_bullet001.hpp"
#include "game/player/damage_value.hpp"
#include "game/stage/camera_lead.hpp"
#include "support/fixture.hpp"

namespace {

constexpr float kRunnerSpeed = 10;  // the slowest runner, with no speed upgrade
constexpr float kWarning = 0.4f;    // seconds of telegraph before anything that can hurt
// Half the width the stage camera shows (12 units of height, field of view 62 degrees) on the
// narrowest phone screen, 16:9.
const float kHalfWidth = 12.0f * 16.0f / 9.0f / 2.0f;

// What the screen shows behind the runner there: the camera leads ahead of the runner so that
// SightAhead units stay in view in front, up to MaxLeadShare of the half width (CameraLead's own
// values, as the stage uses them).
float seenBehind() {
    const game::CameraLead lead;
    const float ahead =
        std::min(std::max(lead.LeadX, lead.SightAhead - kHalfWidth), std::max(lead.LeadX, lead.MaxLeadShare * kHalfWidth));
    return kHalfWidth - ahead;
}

class RangedFairness : public ::testing::Test {
protected:
    template <class C>
    C& make(const char* tmpl) {
        engine::GameObject* go = w.instantiate(engine::TemplateRef(tmpl), {0, 0, 0}, {});
        EXPECT_NE(go, nullptr) << tmpl;
        C* c = go ? go->getComponent<C>() : nullptr;
        EXPECT_NE(c, nullptr) << tmpl;
        return *c;
    }
    // A shot fired by `shooter`: an enemy projectile with its damage, slow enough to react to,
    // gone before it leaves what the screen can show, drawn as the warning-coloured shot.
    void expectFairShot(const engine::TemplateRef& bullet, const char* shooter) {
        SCOPED_TRACE(std::string(shooter) + " fires " + bullet.name);
        engine::GameObject* go = w.instantiate(bullet, {0, 0, 0}, {});
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->tag(), "EnemyBullet");
        const auto* damage = go->getComponent<game::DamageValue>();
        ASSERT_NE(damage, nullptr);
        EXPECT_GT(damage->AttackDamageValue, 0);
        const auto* b = go->getComponent<game::EnemyBullet001>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->PathType, 2) << "straight along the muzzle";
        EXPECT_LE(b->BulletSpeed, 0.6f * kRunnerSpeed);
        EXPECT_GE(seenBehind() / b->BulletSpeed, kWarning) << "a shot from behind is seen before it arrives";
        EXPECT_LE(b->BulletSpeed * b->AliveTime, kHalfWidth) << "its range: within one screen of its shooter";
        const auto* look = go->getComponent<engine::SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->sprite.name, "EnemyBullet") << "the warning colour";
    }

    testing_support::TestWorld w;
};

TEST_F(RangedFairness, TheTimedShootersWarnAndRestAndShootWithinSight) {
    w.load(R"({"objects": []})");
    auto& e3 = make<game::Enemy003>("Enemy003");
    EXPECT_LE(e3.FindDistance, kHalfWidth);
    EXPECT_GE(e3.AttackTime - e3.AttackedResetTime, 0.5f + kWarning) << "a calm spell before each warning";
    expectFairShot(e3.BulletObject, "Enemy003");
    auto& e11 = make<game::Enemy011>("Enemy011");
    EXPECT_LE(e11.FindDistance, kHalfWidth);
    EXPECT_GE(e11.AttackTime - e11.AttackedResetTime, 1.0f + kWarning);
    expectFairShot(e11.BulletObject, "Enemy011");
}

TEST_F(RangedFairness, TheTurretsAndTheShieldedShooterChargeInFullBeforeTheyFire) {
    w.load(R"({"objects": []})");
    auto& e7 = make<game::Enemy007>("Enemy007");
    EXPECT_LE(e7.FindDistance, kHalfWidth);
    EXPECT_GE(e7.AttackTime, 0.5f + kWarning) << "the glow goes out after a fan and comes back before the next";
    expectFairShot(e7.BulletObject, "Enemy007");
    auto& e10 = make<game::Enemy010>("Enemy010");
    EXPECT_LE(e10.FindDistance, kHalfWidth);
    EXPECT_LE(e10.Timer, 2.0f) << "the first cycle starts before its charge";
    expectFairShot(e10.BulletObject, "Enemy010");
    auto& e13 = make<game::Enemy013>("Enemy013");
    EXPECT_LE(e13.FindDistance, kHalfWidth);
    EXPECT_LE(e13.Timer, 1.5f) << "the first cycle starts before its charge";
    expectFairShot(e13.BulletObject, "Enemy013");
}

TEST_F(RangedFairness, TheBurstIsShortAndTheDasherLocksLongEnoughToDodge) {
    w.load(R"({"objects": []})");
    auto& e4 = make<game::Enemy004>("Enemy004");
    EXPECT_GT(e4.MAXHP, 0);
    EXPECT_EQ(e4.HP, e4.MAXHP) << "it starts untinted";
    expectFairShot(e4.BulletObject, "Enemy004");
    auto& e9 = make<game::Enemy009>("Enemy009");
    EXPECT_LE(e9.FindDistance, kHalfWidth);
    EXPECT_GE(e9.LockTime, kWarning);
    EXPECT_GE(seenBehind() / e9.Speed, kWarning) << "a dash from behind is seen before it arrives";
    EXPECT_GE(e9.IdleTimer, kWarning) << "it is seen before its first lock";
    EXPECT_LT(e9.Speed, kRunnerSpeed) << "a runner can leave the mark behind";
}

}  // namespace
