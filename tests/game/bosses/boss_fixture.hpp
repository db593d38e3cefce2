#pragma once
// Small arenas for the boss tests: the enemy tests' floor and real player (floating, so it
// stays where a test puts it), the boss HUD, a discovery area around x 0..20 and a boss made
// from its real template inside an anchor at (10, 0), as the arena scenes place them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../enemies/enemy_fixture.hpp"
#include "engine/core/component_type.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_manager.hpp"

namespace boss_test {

using enemy_test::num;

struct BossKind {
    const char* type;      // "Boss001" ...
    float flashSeconds;    // how long a bullet flash lasts
    int deathEffects;      // objects left at the defeat
};
inline void PrintTo(const BossKind& k, std::ostream* os) { *os << k.type; }

// A boss of `kind` at local (0, 1.5) of an anchor at (anchorX, 0), fields from `fields`, with
// its discovery area covering x from areaLeft to areaLeft + areaWidth and y up to 14.
inline std::string bossArena(const std::string& type, const std::string& fields, float anchorX = 10,
                             float areaLeft = 0, const std::string& more = "", float areaWidth = 20) {
    std::string boss = R"({"name": "BossAnchor", "position": [)" + num(anchorX) +
                       R"(, 0], "children": [{"name": "Boss", "template": ")" + type +
                       R"(", "position": [0, 1.5], "components": [{"type": ")" + type +
                       R"(", "HPText": "BossHUD/Panel/BarBack/HPText", "HPBar": "BossHUD/Panel/BarBack/BarMask/HPBar")" +
                       (fields.empty() ? "" : ", " + fields) + "}]}]}";
    std::string area = R"({"name": "BossArea", "layer": "Trigger", "position": [)" + num(areaLeft + areaWidth / 2) +
                       R"(, 7], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [)" + num(areaWidth) + R"(, 14]},
                        {"type": "TriggerBoss)" + type.substr(4) + R"(FindPlayer", "EnemyObject": "BossAnchor/Boss"}]})";
    std::string s = R"({"name": "BossHUD", "template": "BossHUD"}, {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraController"}]}, )" + area + ", " + boss;
    if (!more.empty()) s += ", " + more;
    return s;
}

class BossTest : public enemy_test::EnemyTest {
protected:
    // The player floats at (x, y): outside the area at x < 0, inside at 0..20.
    void loadArena(const std::string& objects, float playerX = -10, float playerY = 9) {
        enemy_test::StageSetup s;
        s.playerX = playerX;
        s.playerY = playerY;
        s.playerFloats = true;
        s.objects = objects;
        expectEnemyFaults = true;  // the player's missing interface is reported through shared helpers
        load(s);
        // A player that the test's bullets cannot end, so its death never moves it.
        player().MAXHP = player().HP = 1e6f;
    }
    engine::GameObject* boss() { return w.find("Boss"); }
    engine::Component& bossComponent(const char* type) {
        engine::GameObject* b = boss();
        EXPECT_NE(b, nullptr);
        for (const auto& c : b->components()) {
            if (c->type().name == type) return *c;
        }
        ADD_FAILURE() << "no " << type;
        return *b->components().front();
    }
    template <class T>
    T& field(const char* type, const char* name) {
        engine::Component& c = bossComponent(type);
        const engine::FieldInfo* f = c.type().field(name);
        EXPECT_NE(f, nullptr) << name;
        return *static_cast<T*>(f->access(&c));
    }
    float bossFlash() {
        return boss()->transform().find("Body")->getComponent<engine::SpriteRenderer>()->material.getColor("_AddColor").a;
    }
    std::string hpText() {
        return w.find("HPText")->getComponent<engine::Text>()->text;
    }
    float barX() { return w.find("HPBar")->transform().localPosition().x; }
    engine::Vec3 bossAt() { return boss()->transform().position(); }
    void enterArena() { movePlayer(5, 9); }
    void leaveArena() { movePlayer(-10, 9); }
    void bulletAtBoss() { shootAt(bossAt()); }
    void burstAtBoss() { spawn("EnergyBurst", bossAt()); }
    // Times the clip was played as a one-shot (a boss's attack sounds).
    int oneShots(const std::string& clip) {
        auto* audio = w.subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        return silent ? static_cast<int>(silent->recordsOf(engine::AudioEventKind::OneShot, clip).size()) : 0;
    }
    // The live objects named `name`, in creation order.
    std::vector<engine::GameObject*> alive(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (const auto& o : w.objects()) {
            if (o->name() == name && !o->isDestroyed()) out.push_back(o.get());
        }
        return out;
    }
    game::GameManager& gameManager() { return *object("GameManager").getComponent<game::GameManager>(); }
};

}  // namespace boss_test
