/*
 * Collects damage in trigger callbacks and acts on it in update(). onTriggerEnter() lowers HP and,
 * for bullets, starts the flash and picks the damage frame; the next update() that finds HP at 0
 * or less spawns the effect and debris and removes the box. Several hits between two updates
 * therefore still lead to one break. start() has to record the bullet damage, the renderer and the
 * full HP before these steps can use them.
 */
#include "game/stage/box.hpp"

#include <algorithm>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {
namespace {
// Subtracted from HP rather than handled as a separate state, so breaking at once takes the same
// path as wearing down. It works for HP up to this value.
constexpr float kBreakAtOnce = 999999.0f;
constexpr float kHitFlashSeconds = 0.03f;  // two frame steps at 60 Hz
// Box sprites draw whole, cracked and splintered; the renderer holds the last frame a sprite has.
constexpr int kDamageFrames = 3;
}  // namespace

void Box::start() {
    Player = StageFurniture::findPlayer(*this, "start");
    // Without a PlayerController the BulletDamage set through the registered field stays in force.
    if (PlayerController* pc = StageFurniture::controllerOf(*this, Player, "start")) BulletDamage = pc->BulletDamage;
    ObjectRenderer = getComponent<engine::SpriteRenderer>();
    if (!ObjectRenderer) StageFurniture::fault(*this, "start", "no SpriteRenderer on the box");
    startHP_ = HP;
}

void Box::update() {
    if (isHit) {
        HitEffectTimer += world().time().deltaTime;
        if (HitEffectTimer >= kHitFlashSeconds) {
            // Only alpha differs from the colour set on a hit: 0.5 turns the added white on, 0
            // turns it off.
            if (engine::SpriteRenderer* r = ObjectRenderer.get()) r->material.setColor(engine::Material::kAddColor, {1, 1, 1, 0});
            HitEffectTimer = 0;
            isHit = false;
        }
    }
    if (HP > 0) return;
    const engine::Vec3 at = transform().position();
    const engine::Quat rot = transform().rotation();
    // An unset template is reported but does not stop the break; the box is still removed below.
    if (DeathEffect.empty()) {
        StageFurniture::fault(*this, "update", "the template \"DeathEffect\" is not set");
    } else if (engine::GameObject* fx = world().instantiate(DeathEffect, at, rot)) {
        fx->transform().setLocalScale({DeadEffectScale, DeadEffectScale, 1});
    }
    if (Deadbody.empty()) {
        StageFurniture::fault(*this, "update", "the template \"Deadbody\" is not set");
    } else {
        world().instantiate(Deadbody, at, rot);
    }
    StageFurniture::removeSelf(*this);
}

void Box::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") {
        HP -= BulletDamage;
        if (engine::SpriteRenderer* r = ObjectRenderer.get()) r->material.setColor(engine::Material::kAddColor, {1, 1, 1, 0.5f});
        isHit = true;
        // A hit during a flash restarts its time, so quick hits keep the box white instead of
        // cutting the flash short.
        HitEffectTimer = 0;
        showDamage();
    } else if (tag == "Trap" || tag == "EnemyBullet" || tag == "EnergyBurst") {
        HP -= kBreakAtOnce;
    }
}

void Box::showDamage() {
    engine::SpriteRenderer* r = ObjectRenderer.get();
    // A starting HP of 0 or less would make the division below meaningless, so the frame is left
    // alone.
    if (!r || !(startHP_ > 0)) return;
    const float lost = (startHP_ - HP) / startHP_;
    // With 40 HP and 10 per bullet, lost * 3 is 0.75, 1.5, 2.25 and 3, giving frames 0, 1, 2 and
    // 2. The clamp covers that last case and hits that take HP below 0.
    r->frame = std::clamp(static_cast<int>(lost * static_cast<float>(kDamageFrames)), 0, kDamageFrames - 1);
}

static const auto reg = engine::registerComponent<Box>("Box")
                            .field<&Box::Player>("Player")
                            .field<&Box::HP>("HP")
                            .field<&Box::BulletDamage>("BulletDamage")
                            .field<&Box::DeathEffect>("DeathEffect")
                            .field<&Box::DeadEffectScale>("DeadEffectScale")
                            .field<&Box::Deadbody>("Deadbody");

}  // namespace game
