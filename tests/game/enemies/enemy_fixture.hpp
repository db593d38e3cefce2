#pragma once
// Small stages for the enemy tests: the game state, the real player template on a flat floor
// (top at y = 0, from x = -40 to 40), a respawn point, and whatever objects a test adds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/player_controller.hpp"
#include "support/fixture.hpp"

namespace enemy_test {

struct StageSetup {
    float playerX = -10;
    float playerY = 0.7f;  // the player's root is the middle of its body: feet 0.7 below
    // A floating player has no gravity, so a test can put it at any height and keep it there.
    bool playerFloats = false;
    std::string objects;  // more scene objects, comma-separated JSON
};

inline std::string num(float v) { return std::to_string(v); }

inline std::string stageScene(const StageSetup& s) {
    std::string floor(80, '#');
    std::string player = R"({"name": "Player_root", "template": "Player", "position": [)" + num(s.playerX) + ", " +
                         num(s.playerY) + "]";
    if (s.playerFloats) player += R"(, "components": [{"type": "Rigidbody2D", "gravityScale": 0}])";
    player += "}";
    std::string scene = R"({"objects": [
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "RespawnPoint", "position": [)" + num(s.playerX) + ", " + num(s.playerY) + R"(]},
        )" + player + R"(,
        {"name": "Floor", "position": [-40, 0], "components": [{"type": "TileMap", "rows": [")" + floor +
                        R"("], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]})";
    if (!s.objects.empty()) scene += ",\n" + s.objects;
    return scene + "]}";
}

// An object made from a template, placed at (x, y), with field values for its components.
inline std::string placed(const std::string& name, const std::string& tmpl, float x, float y,
                          const std::string& components = "") {
    std::string o = R"({"name": ")" + name + R"(", "template": ")" + tmpl + R"(", "position": [)" + num(x) + ", " +
                    num(y) + "]";
    if (!components.empty()) o += R"(, "components": [)" + components + "]";
    return o + "}";
}

class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clearFaultMemory(); }
    // The stand-in stages leave out the player's interface, so its faults are expected; an
    // enemy-side fault never is, unless a test says so.
    void TearDown() override {
        if (!expectEnemyFaults) {
            for (const auto& e : logs.entries()) {
                for (const char* who : {", Enemy", ", Deadbody", ", SecurityGuard", "instantiate:"}) {
                    EXPECT_EQ(e.text.find(who), std::string::npos) << e.text;
                }
            }
        }
    }

    void load(const StageSetup& s) {
        w.load(stageScene(s));
        w.step();  // every start has run and the bodies exist
    }

    game::PlayerController& player() {
        engine::GameObject* go = w.find("Player_root");
        EXPECT_NE(go, nullptr);
        return *go->getComponent<game::PlayerController>();
    }
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* go = w.find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    template <class T>
    T& component(const std::string& name) {
        T* c = object(name).getComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    void movePlayer(float x, float y) { object("Player_root").transform().setPosition({x, y, 0}); }

    engine::GameObject* spawn(const std::string& tmpl, engine::Vec3 at, engine::Quat rot = {}) {
        engine::GameObject* go = w.instantiate(engine::TemplateRef(tmpl), at, rot);
        EXPECT_NE(go, nullptr) << tmpl;
        return go;
    }
    // A player bullet where it touches whatever stands at `at` in the next physics step.
    void shootAt(engine::Vec3 at) { spawn("PlayerBullet", at); }

    // Steps frames until `done` holds (checked after each frame); returns the frames taken,
    // or -1 after `limit` frames.
    int stepUntil(const std::function<bool()>& done, int limit = 30) {
        for (int i = 1; i <= limit; ++i) {
            w.step();
            if (done()) return i;
        }
        return -1;
    }

    int countNamed(const std::string& name) const {
        int n = 0;
        for (const auto& o : w.objects()) {
            if (o->name() == name && !o->isDestroyed()) ++n;
        }
        return n;
    }

    // Times the clip was started as a source's own sound (an effect's sound as it appears, an
    // animation event's play).
    int plays(const std::string& clip) {
        auto* audio = w.subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        return silent ? static_cast<int>(silent->recordsOf(engine::AudioEventKind::Play, clip).size()) : 0;
    }
    // Played as a source's own clip or layered over it as a one-shot.
    int heard(const std::string& clip) {
        auto* audio = w.subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        if (!silent) return 0;
        return plays(clip) + static_cast<int>(silent->recordsOf(engine::AudioEventKind::OneShot, clip).size());
    }

    static float flashAlpha(const engine::GameObject& enemy) {
        return enemy.getComponent<engine::SpriteRenderer>()->material.getColor("_AddColor").a;
    }

    engine::LogCapture logs;
    bool expectEnemyFaults = false;
    testing_support::TestWorld w;
};

}  // namespace enemy_test
