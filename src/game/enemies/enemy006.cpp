/*
 * Carries an enemy to and fro between two reference points and ends it when its hit points run
 * out. MovingRight and MovingUp hold the heading of each axis from one frame step to the next, and
 * Move() is what flips them. The frame step moves before it tests for death, so a body whose hit
 * points are gone still makes that step's move. Contact damage goes through the EnemyPattern
 * helpers.
 */
#include "game/enemies/enemy006.hpp"

#include <string>

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void Enemy006::start() { EnemyPattern::findPlayer(*this); }

void Enemy006::update() {
    Move();
    EnemyPattern::endHitFlash(*this);
    if (HP <= 0) EnemyPattern::die(*this, {{2, 2, 1}});
}

// Each axis: step toward EndPoint while heading there, flip at or past it, step back toward
// StartPoint, flip at or past that. The tests read the position afresh, so the frame that
// reaches EndPoint also makes the first step back; at StartPoint the flip alone happens.
void Enemy006::Move() {
    engine::GameObject* start = StartPoint.get();
    engine::GameObject* end = EndPoint.get();
    if (!start || !end) {
        // With both points missing the message names StartPoint. The return comes before either
        // axis, so nothing moves without a complete route.
        EnemyPattern::fault(*this, "Move", std::string("the reference \"") + (start ? "EndPoint" : "StartPoint") +
                                               "\" is missing");
        return;
    }
    const float dt = world().time().deltaTime;
    engine::Transform& t = transform();
    // Both ends are read again in each frame step, so a point that is moved during play shifts the
    // route at once.
    const engine::Vec3 a = start->transform().position();
    const engine::Vec3 b = end->transform().position();
    if (MovingType == 0 || MovingType == 1) {
        // With b.x 10 and a step of 0.5, a flier at 9.8 goes to 10.3, flips, and steps back to 9.8
        // in the same frame, now facing left.
        if (t.position().x < b.x && MovingRight) {
            t.translate({HorizontalSpeed * dt, 0, 0});
            t.setLocalScale({-1, 1, 1});
        }
        if (t.position().x >= b.x) MovingRight = false;
        if (t.position().x > a.x && !MovingRight) {
            t.translate({-HorizontalSpeed * dt, 0, 0});
            t.setLocalScale({1, 1, 1});
        }
        // A flier placed left of StartPoint and heading left only flips here; its first step right
        // comes in the next frame.
        if (t.position().x <= a.x) MovingRight = true;
    }
    // Type 0 passes through both blocks in one frame, so speeds of 3 and 4 add up to 5 units per
    // second along a diagonal.
    if (MovingType == 0 || MovingType == 2) {
        if (t.position().y < b.y && MovingUp) t.translate({0, VerticalSpeed * dt, 0});
        if (t.position().y >= b.y) MovingUp = false;
        if (t.position().y > a.y && !MovingUp) t.translate({0, -VerticalSpeed * dt, 0});
        if (t.position().y <= a.y) MovingUp = true;
    }
}

void Enemy006::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
    if (EnemyPattern::isHazard(tag)) EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy006>("Enemy006")
                     .field<&Enemy006::Player>("Player")
                     .field<&Enemy006::HP>("HP")
                     .field<&Enemy006::BulletDamage>("BulletDamage")
                     .field<&Enemy006::DeathEffect>("DeathEffect")
                     .field<&Enemy006::Deadbody>("Deadbody")
                     .field<&Enemy006::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy006::MovingType>("MovingType")
                     .field<&Enemy006::HorizontalSpeed>("HorizontalSpeed")
                     .field<&Enemy006::VerticalSpeed>("VerticalSpeed")
                     .field<&Enemy006::StartPoint>("StartPoint")
                     .field<&Enemy006::EndPoint>("EndPoint")
                     .field<&Enemy006::MovingRight>("MovingRight")
                     .field<&Enemy006::MovingUp>("MovingUp")
                     .field<&Enemy006::HitBack>("HitBack");
}  // namespace

}  // namespace game
