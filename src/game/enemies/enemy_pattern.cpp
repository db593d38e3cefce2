/*
 * Resolves the scene references an enemy works with and turns a missing one into a reported fault
 * instead of a null dereference. The caller passes in its own reference and a step name; the
 * helper looks the object up at that moment and, on failure, returns null or false or simply
 * leaves, so the caller can skip that part. controllerOf serves both the damage copy and the kill
 * credit, and the reports go out through fault. No state is kept here: flags such as credited and
 * grounded belong to the enemy and are passed by reference.
 */
#include "game/enemies/enemy_pattern.hpp"

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component_type.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/player/damage_value.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {
void EnemyPattern::fault(const engine::Component& who, const char* step, const std::string& what) {
    // The step "death" on a type named Enemy003 gives "Enemy003.death".
    const std::string where = who.type().name + "." + step;
    reportSceneFault(who, where.c_str(), what);
}

engine::ObjectRef EnemyPattern::findPlayerObject(const engine::Component& who) {
    engine::GameObject* go = who.world().find("Player_root");
    if (!go) fault(who, "creation", "no active object named \"Player_root\"");
    return engine::ObjectRef(go);
}

// A missing player object and a player without the component get different messages, but the
// caller sees null for both and must test for it.
PlayerController* EnemyPattern::controllerOf(const engine::Component& who, const engine::ObjectRef& player,
                                             const char* step) {
    engine::GameObject* go = player.get();
    if (!go) {
        fault(who, step, "the player object \"Player_root\" does not exist");
        return nullptr;
    }
    auto* pc = go->getComponent<PlayerController>();
    if (!pc) fault(who, step, "\"" + go->path() + "\" has no PlayerController");
    return pc;
}

// Writes out only on success. Callers declare an unset position and must leave when this returns
// false, as measureDistanceX does.
bool EnemyPattern::playerPosition(const engine::Component& who, const engine::ObjectRef& player, const char* step,
                                  engine::Vec3& out) {
    engine::GameObject* go = player.get();
    if (!go) {
        fault(who, step, "the player object \"Player_root\" does not exist");
        return false;
    }
    out = go->transform().position();
    return true;
}

// The hit flash passes white with alpha 0.5 to switch on and alpha 0 to switch off. Both flash
// steps ignore the result, so the flash timer runs its course even without a renderer.
bool EnemyPattern::setAddColor(const engine::Component& who, const engine::ComponentRef<engine::SpriteRenderer>& r,
                               engine::Color c, const char* step) {
    engine::SpriteRenderer* sr = r.get();
    if (!sr) {
        fault(who, step, "EnemyRenderer names no SpriteRenderer");
        return false;
    }
    sr->material.setColor(engine::Material::kAddColor, c);
    return true;
}

// Null is an ordinary outcome for callers: die skips the scaling of an effect it did not get and
// goes on to the corpse, the kill and the removal.
engine::GameObject* EnemyPattern::spawn(const engine::Component& who, const engine::TemplateRef& tmpl,
                                        engine::Vec3 position, engine::Quat rotation, const char* field,
                                        const char* step) {
    if (tmpl.empty()) {
        fault(who, step, std::string(field) + " names no template");
        return nullptr;
    }
    engine::GameObject* go = who.world().instantiate(tmpl, position, rotation);
    if (!go) fault(who, step, std::string(field) + " template \"" + tmpl.name + "\" could not be created");
    return go;
}

// On failure out keeps the caller's value, and burstHit then subtracts nothing.
bool EnemyPattern::damageOfToucher(const engine::Component& who, const engine::Collider2D& other, const char* step,
                                   float& out) {
    const DamageValue* d = damageOf(other.gameObject());
    if (!d) {
        fault(who, step, "\"" + other.gameObject().path() + "\" tagged \"" + other.tag() + "\" has no DamageValue");
        return false;
    }
    out = d->AttackDamageValue;
    return true;
}

void EnemyPattern::copyBulletDamage(const engine::Component& who, const engine::ObjectRef& player, const char* step,
                                    float& bulletDamage) {
    // With no readable player the old figure stays. If 20 was copied earlier, bulletHit still
    // takes 20 from HP.
    if (PlayerController* pc = controllerOf(who, player, step)) bulletDamage = pc->BulletDamage;
}

void EnemyPattern::creditKill(const engine::Component& who, const engine::ObjectRef& player, bool& credited,
                              const char* step) {
    // destroy acts at the end of the frame, so die can run again before then; the flag keeps a
    // second run from counting the same enemy twice.
    if (credited) return;
    PlayerController* pc = controllerOf(who, player, step);
    // Leaves credited false, so a later call can still count the kill.
    if (!pc) return;
    // Tested before adding, so the count stops at 2147483647 instead of overflowing. The kill is
    // marked as credited even then.
    if (pc->KillMonsters < INT32_MAX) pc->KillMonsters += 1;
    credited = true;
}

// On null, hopToward skips only the velocity; it still turns the enemy and restarts the jump
// timer.
engine::Rigidbody2D* EnemyPattern::bodyOf(const engine::Component& who, const char* step) {
    auto* rb = who.gameObject().getComponent<engine::Rigidbody2D>();
    if (!rb) fault(who, step, "the enemy's object has no Rigidbody2D");
    return rb;
}

bool EnemyPattern::groundBelow(const engine::Component& who, const engine::ObjectRef& groundCheck, float distance,
                               float floorDistance, unsigned groundLayer, unsigned boxLayer, bool& grounded) {
    engine::GameObject* check = groundCheck.get();
    if (!check) {
        // Without its test point it cannot find ground: it stays put rather than leap from the air.
        fault(who, "LandingCheck", "the reference \"groundCheck\" is missing");
        // landingCheck ignores the return value, so the failure has to reach hopToward through
        // grounded.
        grounded = false;
        return false;
    }
    engine::World& w = who.world();
    const engine::Vec2 g = check->transform().position().xy();
    // distance is expected to be positive, since the minus sign is what points the line down. With
    // groundCheck at (10, 2), distance 0.5 and floorDistance 0.25, the lines run from (10.25, 2)
    // to (10.25, 1.5) and from (9.75, 2) to (9.75, 1.5).
    const engine::Vec2 down{0, -distance};
    const engine::Vec2 right{g.x + floorDistance, g.y};
    const engine::Vec2 left{g.x - floorDistance, g.y};
    // Ground under either line, or else a box under either: one cast per line against both
    // masks gives the same answer with half the casts.
    const unsigned either = groundLayer | boxLayer;
    grounded = engine::Physics2D::lineCast(w, right, right + down, either) ||
               engine::Physics2D::lineCast(w, left, left + down, either);
    return true;
}

void EnemyPattern::setAnimatorBool(const engine::Component& who, const engine::ComponentRefBase& animator,
                                   const char* parameter, bool value, const char* step) {
    // The cast gives null for an empty reference and for a component of another type, so both end
    // in the same message.
    auto* a = dynamic_cast<engine::Animator*>(animator.getBase());
    if (!a) {
        fault(who, step, "EnemyAnimator names no Animator");
        return;
    }
    a->setBool(parameter, value);
}

}  // namespace game
