/*
 * Turns player contacts with a trigger area into writes to a bool on another object's component.
 * Enter and exit share one path through setFindPlayer and differ only in the value they pass. The
 * target is found at run time, component by type name and field by reflection, so no boss header
 * is included here. Registration during static initialisation makes the eight instantiations known
 * by name, each exposing its EnemyObject reference.
 */
#include "game/bosses/trigger_boss_find_player.hpp"

#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void BossDiscovery::setFindPlayer(const engine::Component& area, const engine::ObjectRef& enemy, const char* bossType,
                                  bool found) {
    engine::GameObject* go = enemy.get();
    // A boss removed at its defeat leaves nothing to tell; only a reference never set is a fault.
    if (!go && enemy.assigned()) return;
    if (!go) {
        EnemyPattern::fault(area, "discovery", "the reference \"EnemyObject\" is missing");
        return;
    }
    for (const auto& owned : go->components()) {
        engine::Component* c = owned.get();
        if (c->type().name != bossType) continue;
        const engine::FieldInfo* f = c->type().field("FindPlayer");
        // The ops address identifies the field's type, and this check is what makes the
        // static_cast<bool*> below valid. A missing or non-bool field ends the search at the first
        // component of that name and falls through to the fault; a later component with the same
        // name is not tried.
        if (!f || f->ops != &engine::FieldTraits<bool>::ops) break;
        *static_cast<bool*>(f->access(c)) = found;
        return;
    }
    EnemyPattern::fault(area, "discovery",
                        "\"" + go->path() + "\" has no " + bossType + " with a FindPlayer flag to set");
}

template <int N>
void TriggerBossFindPlayer<N>::onTriggerEnter(engine::Collider2D& other) {
    if (other.tag() == "Player") BossDiscovery::setFindPlayer(*this, EnemyObject, kBossType, true);
}

template <int N>
void TriggerBossFindPlayer<N>::onTriggerExit(engine::Collider2D& other) {
    if (other.tag() == "Player") BossDiscovery::setFindPlayer(*this, EnemyObject, kBossType, false);
}

namespace {
template <int N>
bool registerArea(const char* name) {
    engine::registerComponent<TriggerBossFindPlayer<N>>(name).template field<&TriggerBossFindPlayer<N>::EnemyObject>(
        "EnemyObject");
    return true;
}

// registerArea returns true every time, so the && chain runs all eight calls; a false result would
// skip the areas after it.
const bool registered = registerArea<1>("TriggerBoss001FindPlayer") && registerArea<2>("TriggerBoss002FindPlayer") &&
                        registerArea<3>("TriggerBoss003FindPlayer") && registerArea<4>("TriggerBoss004FindPlayer") &&
                        registerArea<5>("TriggerBoss005FindPlayer") && registerArea<6>("TriggerBoss006FindPlayer") &&
                        registerArea<7>("TriggerBoss007FindPlayer") && registerArea<8>("TriggerBoss008FindPlayer");
}  // namespace

// The member templates are defined in this source file, so these explicit instantiations provide
// their code to other files that include only the header.
template class TriggerBossFindPlayer<1>;
template class TriggerBossFindPlayer<2>;
template class TriggerBossFindPlayer<3>;
template class TriggerBossFindPlayer<4>;
template class TriggerBossFindPlayer<5>;
template class TriggerBossFindPlayer<6>;
template class TriggerBossFindPlayer<7>;
template class TriggerBossFindPlayer<8>;

}  // namespace game
