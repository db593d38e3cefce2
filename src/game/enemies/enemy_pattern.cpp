#include "game/enemies/enemy_pattern.hpp"

#include <cstdint>

#include "engine/core/component_type.hpp"
#include "game/player/damage_value.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {
void EnemyPattern::fault(const engine::Component& who, const char* step, const std::string& what) {
    const std::string where = who.type().name + "." + step;
    reportSceneFault(who, where.c_str(), what);
}

engine::ObjectRef EnemyPattern::findPlayerObject(const engine::Component& who) {
    engine::GameObject* go = who.world().find("Player_root");
    if (!go) fault(who, "creation", "no active object named \"Player_root\"");
    return engine::ObjectRef(go);
}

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
    if (PlayerController* pc = controllerOf(who, player, step)) bulletDamage = pc->BulletDamage;
}

void EnemyPattern::creditKill(const engine::Component& who, const engine::ObjectRef& player, bool& credited,
                              const char* step) {
    if (credited) return;
    PlayerController* pc = controllerOf(who, player, step);
    if (!pc) return;
    if (pc->KillMonsters < INT32_MAX) pc->KillMonsters += 1;
    credited = true;
}

}  // namespace game
