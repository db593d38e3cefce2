#pragma once
// The discovery area of a boss arena: a trigger that tells the boss on EnemyObject whether the
// player is inside, by setting its FindPlayer when an object tagged "Player" enters and
// clearing it when one leaves. Nothing else.
//
// The eight areas, TriggerBoss001FindPlayer to TriggerBoss008FindPlayer, are identical but
// for the boss component they address (Boss001 to Boss008), so they are one class template
// over the boss number. The boss is reached through the component registry by its type name,
// so an area needs nothing of its boss's class but the public field FindPlayer.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

struct BossDiscovery {
    // Sets FindPlayer of the component named `bossType` on `enemy`; a missing object, boss
    // component or field is reported once for `area`.
    static void setFindPlayer(const engine::Component& area, const engine::ObjectRef& enemy, const char* bossType,
                              bool found);
};

template <int N>
class TriggerBossFindPlayer : public engine::Component {
public:
    static_assert(N >= 1 && N <= 8, "there are eight bosses");
    static constexpr char kBossType[] = {'B', 'o', 's', 's', '0', '0', static_cast<char>('0' + N), '\0'};

    engine::ObjectRef EnemyObject;  // the object that carries the boss component

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
};

using TriggerBoss001FindPlayer = TriggerBossFindPlayer<1>;
using TriggerBoss002FindPlayer = TriggerBossFindPlayer<2>;
using TriggerBoss003FindPlayer = TriggerBossFindPlayer<3>;
using TriggerBoss004FindPlayer = TriggerBossFindPlayer<4>;
using TriggerBoss005FindPlayer = TriggerBossFindPlayer<5>;
using TriggerBoss006FindPlayer = TriggerBossFindPlayer<6>;
using TriggerBoss007FindPlayer = TriggerBossFindPlayer<7>;
using TriggerBoss008FindPlayer = TriggerBossFindPlayer<8>;

}  // namespace game
