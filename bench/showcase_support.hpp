#pragma once
// Shared by the enemy benchmarks: the EnemyShowcase scene loaded headless with the runner placed
// where a crowd will reach it, made unbeatable and static (its hurt and respawn are not what is
// measured), and past the start countdown. The log is silenced while the scene runs.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/headless.hpp"
#include "bench_support.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/store/save_store.hpp"
#include "game/player/player_controller.hpp"

namespace bench {

struct QuietLog {
    QuietLog() { previous = engine::setLogSink([](const engine::LogEntry&) {}); }
    ~QuietLog() { engine::setLogSink(previous); }
    engine::LogSink previous;
};

// Null (and the benchmark skipped with the reason) when the scene or its player is missing.
inline std::unique_ptr<engine::World> showcaseWithStillPlayer(benchmark::State& state, const TempFolder& save,
                                                              engine::Vec3 at) {
    engine::setScreenSize(1280, 720);
    app::Options o;
    o.headless = true;
    o.scene = "EnemyShowcase";
    o.saveDir = save.path();
    engine::setSaveDirOverride(save.path());
    engine::reopenSaveStore();
    auto world = std::make_unique<engine::World>();
    if (!app::prepareWorld(*world, o)) {
        state.SkipWithError("EnemyShowcase did not load");
        return nullptr;
    }
    engine::GameObject* root = world->find("Player_root");
    auto* player = root ? root->getComponent<game::PlayerController>() : nullptr;
    if (!player) {
        state.SkipWithError("no player");
        return nullptr;
    }
    root->transform().setPosition(at);
    world->runFrame(1.0f / 60.0f);  // the player copies its statistics when it starts
    player->HP = player->MAXHP = 1e9f;
    // A static body: knock-backs do not move it or bring it down among the crowd.
    if (auto* rb = root->getComponent<engine::Rigidbody2D>()) rb->setBodyType(engine::BodyType::Static);
    for (int f = 0; f < 90; ++f) world->runFrame(1.0f / 60.0f);  // the start countdown
    return world;
}

}  // namespace bench
