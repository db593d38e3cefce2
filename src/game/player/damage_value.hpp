#pragma once
// The damage an attack object does by contact; the victim reads it and subtracts it.
#include "engine/core/component.hpp"

namespace game {

class DamageValue : public engine::Component {
public:
    float AttackDamageValue = 0;
};

// The damage carried by the object of `other`, or null when it has no DamageValue.
const DamageValue* damageOf(const engine::GameObject& other);

}  // namespace game
