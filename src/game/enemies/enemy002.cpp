#include "game/enemies/enemy002.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void Enemy002::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
}

// No hit flash: no renderer field, nothing to end.
void Enemy002::update() {
    if (EnemyPattern::notice(*this)) MoveToPlayer();
    if (HP <= 0) EnemyPattern::die(*this, {{1.5f, 1.5f, 1}});
}

// Four tests read afresh in this order, so a flier directly above the player only descends and
// one that overshoots on an axis steps back within the same frame.
void Enemy002::MoveToPlayer() {
    const float dt = world().time().deltaTime;
    engine::Transform& t = transform();
    engine::Vec3 p;
    if (!EnemyPattern::playerPosition(*this, Player, "MoveToPlayer", p)) return;
    if (t.position().x < p.x) {
        t.setLocalScale({-0.7f, 0.7f, 1});
        t.translate({Speed * dt, 0, 0});
    }
    if (t.position().y < p.y) t.translate({0, 0.8f * Speed * dt, 0});
    if (t.position().x > p.x) {
        t.setLocalScale({0.7f, 0.7f, 1});
        t.translate({-Speed * dt, 0, 0});
    }
    if (t.position().y > p.y) t.translate({0, -0.8f * Speed * dt, 0});
}

void Enemy002::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kPlain>(*this);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kPlain>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy002>("Enemy002")
                     .field<&Enemy002::Player>("Player")
                     .field<&Enemy002::FindPlayer>("FindPlayer")
                     .field<&Enemy002::Speed>("Speed")
                     .field<&Enemy002::HP>("HP")
                     .field<&Enemy002::BulletDamage>("BulletDamage")
                     .field<&Enemy002::FindDistance>("FindDistance")
                     .field<&Enemy002::DeathEffect>("DeathEffect")
                     .field<&Enemy002::Deadbody>("Deadbody");
}  // namespace

}  // namespace game
