/*
 * Bullets and breaking touches only lower HP here; the breaking itself is done by update, so
 * several touches in one frame still leave one effect and one piece of debris. start has to run
 * before the first bullet, because it fetches both the damage and the renderer that onTriggerEnter
 * uses.
 */
#include "game/bosses/boss005_rock_box.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {
namespace {
// Subtracted from HP rather than assigned, so it must stay larger than the HP of any rock: one
// with 50 HP ends at -999949.
constexpr float kBreakAtOnce = 999999.0f;
}  // namespace

void Boss005RockBox::start() {
    Player = EnemyPattern::findPlayerObject(*this);
    if (Player) EnemyPattern::copyBulletDamage(*this, Player, "creation", BulletDamage);
    ObjectRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!ObjectRenderer) EnemyPattern::fault(*this, "creation", "the rock has no SpriteRenderer of its own");
}

void Boss005RockBox::update() {
    if (isHit) {
        HitEffectTimer += world().time().deltaTime;
        if (HitEffectTimer >= BossFrame::kHitFlashSeconds) {
            if (ObjectRenderer) ObjectRenderer->material.setColor(engine::Material::kAddColor, {1, 1, 1, 0});
            HitEffectTimer = 0;
            isHit = false;
        }
    }
    // The isDestroyed test keeps a rock that is already marked for removal from leaving its effect
    // and debris a second time.
    if (HP > 0 || gameObject().isDestroyed()) return;
    const engine::Vec3 at = transform().position();
    const engine::Quat rot = transform().rotation();
    if (engine::GameObject* fx = EnemyPattern::spawn(*this, DeathEffect, at, rot, "DeathEffect", "break")) {
        fx->transform().setLocalScale({DeadEffectScale, DeadEffectScale, 1});
    }
    EnemyPattern::spawn(*this, Deadbody, at, rot, "Deadbody", "break");
    world().destroy(&gameObject());
}

void Boss005RockBox::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") {
        HP -= BulletDamage;
        if (ObjectRenderer) ObjectRenderer->material.setColor(engine::Material::kAddColor, {1, 1, 1, 0.5f});
        isHit = true;
        // Each bullet restarts the timer, so under steady fire the flash stays on until
        // kHitFlashSeconds pass without a hit.
        HitEffectTimer = 0;
    }
    if (tag == "Enemy" || tag == "EnergyBurst") HP -= kBreakAtOnce;
    if (tag == "ClearBulletBox") HP -= kBreakAtOnce;
}

namespace {
const auto reg = engine::registerComponent<Boss005RockBox>("Boss005RockBox")
                     .field<&Boss005RockBox::Player>("Player")
                     .field<&Boss005RockBox::HP>("HP")
                     .field<&Boss005RockBox::BulletDamage>("BulletDamage")
                     .field<&Boss005RockBox::DeathEffect>("DeathEffect")
                     .field<&Boss005RockBox::DeadEffectScale>("DeadEffectScale")
                     .field<&Boss005RockBox::Deadbody>("Deadbody");
}  // namespace

}  // namespace game
