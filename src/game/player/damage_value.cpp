/*
 * Finds the DamageValue on an object, so one null check tells a caller whether that object carries
 * contact damage.
 */
#include "game/player/damage_value.hpp"

#include "engine/core/registry.hpp"

namespace game {

const DamageValue* damageOf(const engine::GameObject& other) { return other.getComponent<DamageValue>(); }

static const auto reg = engine::registerComponent<DamageValue>("DamageValue")
                            .field<&DamageValue::AttackDamageValue>("AttackDamageValue");

}  // namespace game
