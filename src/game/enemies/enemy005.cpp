/*
 * Moves a patrolling enemy, looks for a wall at its check point and hands contact damage to the
 * EnemyPattern helpers. The frame step ends a hit flash, walks, tests for a wall and tests for
 * death, in that order. The blocked flag links walk and test: BlockedCheck() writes it and Run()
 * reads it one frame step later. The contact handler has no death test of its own, so hit points
 * used up there are noticed by update().
 */
#include "game/enemies/enemy005.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void Enemy005::start() { EnemyPattern::findPlayer(*this); }

void Enemy005::update() {
    EnemyPattern::endHitFlash(*this);
    Run();
    BlockedCheck();
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

// A wall found by the last frame's test costs one frame standing still, then it walks back.
void Enemy005::Run() {
    if (blocked) {
        // The old sign decides the new facing: Speed 2 becomes -2, so it now walks right, with
        // LookRight true and x scale -1.
        const float s = Speed;
        Speed = -s;
        LookRight = s >= 0;
        transform().setLocalScale(s >= 0 ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
        return;
    }
    transform().translate({-Speed * world().time().deltaTime, 0, 0});
}

void Enemy005::BlockedCheck() {
    engine::GameObject* check = WallCheck.get();
    if (!check) {
        // blocked keeps its last value here; from its initial false the walker goes straight on.
        EnemyPattern::fault(*this, "BlockedCheck", "the reference \"WallCheck\" is missing");
        return;
    }
    // Only x comes from the check point; the height is the walker's own. A point at x 4 tests the
    // level line from 3.5 to 4.5.
    const float x = check->transform().position().x;
    const float y = transform().position().y;
    blocked = static_cast<bool>(engine::Physics2D::lineCast(world(), {x - 0.5f, y}, {x + 0.5f, y}, groundLayer));
}

void Enemy005::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
    if (EnemyPattern::isHazard(tag)) EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy005>("Enemy005")
                     .field<&Enemy005::Player>("Player")
                     .field<&Enemy005::FindPlayer>("FindPlayer")
                     .field<&Enemy005::Speed>("Speed")
                     .field<&Enemy005::HP>("HP")
                     .field<&Enemy005::BulletDamage>("BulletDamage")
                     .field<&Enemy005::DeathEffect>("DeathEffect")
                     .field<&Enemy005::Deadbody>("Deadbody")
                     .field<&Enemy005::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy005::groundLayer>("groundLayer")
                     .field<&Enemy005::WallCheck>("WallCheck")
                     .field<&Enemy005::HitBack>("HitBack");
}  // namespace

}  // namespace game
