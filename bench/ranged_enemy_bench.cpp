// Simulation cost of a frame full of the shooting and special kinds, every one active and
// firing: the real showcase scene (floor, player, interface, its rooms), the player standing in
// the ranged rooms, and `enemies` more of the shooters, turrets, bursting bodies and dashers
// spread within noticing reach of it. Their shots are real: they fly, hit the player or the
// floor, run out and are made again, so the projectile count is whatever the kinds keep up
// ("shots" is the mean count of live enemy projectiles over the measured frames).
// Each iteration is one 60 Hz frame (physics steps, frame steps, animators, removals; headless,
// nothing drawn). Compare with enemy_showcase_bench.cpp (the moving kinds) and
// stage001_bench.cpp.
//
// Goal: 60 active enemies and 300 projectiles under 1 ms of simulation per frame here (a phone
// is 5 to 10 times slower). One enemy's share is a row's time less the "no crowd" row's
// (BM_RangedKindFrame/7), divided by the 60 of the crowd.
#include "showcase_support.hpp"
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/store/save_store.hpp"
#include "game/enemies/enemy004.hpp"
#include "game/enemies/enemy009.hpp"
#include "game/player/player_controller.hpp"

namespace {

namespace fs = std::filesystem;

using bench::QuietLog;

using bench::TempFolder;

const char* const kKinds[] = {"Enemy003", "Enemy011", "Enemy007", "Enemy010", "Enemy013", "Enemy004", "Enemy009"};
constexpr int kKindCount = 7;
constexpr float kPlayerX = 300;

// `only` picks one kind for the whole crowd; -1 takes them in turn.
void spawnCrowd(engine::World& w, int enemies, int only) {
    engine::GameObject* mark = w.find("LockingMark");
    for (int i = 0; i < enemies; ++i) {
        const char* kind = kKinds[only >= 0 ? only : i % kKindCount];
        const float spread = static_cast<float>(enemies > 1 ? enemies - 1 : 1);
        const float x = kPlayerX - 7 + 14.0f * static_cast<float>(i) / spread;
        const std::string k = kind;
        const float y = k == "Enemy009" ? 3.0f : k == "Enemy004" ? 0.65f : 0.0f;
        engine::GameObject* e = w.instantiate(engine::TemplateRef(kind), {x, y, 0}, {});
        if (!e) continue;
        if (auto* dasher = e->getComponent<game::Enemy009>()) dasher->LockingMark = mark;
        // A body that bursts only when shot: give it a shot's worth of nothing, so it stays.
        if (auto* body = e->getComponent<game::Enemy004>()) body->HP = body->MAXHP = 1e9f;
    }
}

int liveShots(const engine::World& w) {
    int n = 0;
    for (const auto& o : w.objects()) n += (!o->isDestroyed() && o->tag() == "EnemyBullet") ? 1 : 0;
    return n;
}

void runRanged(benchmark::State& state, int enemies, int only) {
    QuietLog quiet;
    TempFolder save;
    // The player stands among the crowd, in every kind's reach, and outlasts every shot and
    // dash: its hurt and respawn are not what is measured. A static body keeps the knock-backs
    // from moving it.
    auto world = bench::showcaseWithStillPlayer(state, save, {kPlayerX, 0.7f, 0});
    if (!world) return;
    auto* player = world->find("Player_root")->getComponent<game::PlayerController>();  // checked there
    spawnCrowd(*world, enemies, only);
    // Long enough for every cycle (3.5 s at most) to have fired and the shots to fill the air.
    for (int f = 0; f < 300; ++f) world->runFrame(1.0f / 60.0f);
    long long frames = 0, shots = 0;
    for (auto _ : state) {
        world->runFrame(1.0f / 60.0f);
        state.PauseTiming();
        shots += liveShots(*world);
        ++frames;
        state.ResumeTiming();
    }
    state.counters["enemies"] = enemies;
    state.counters["shots"] = frames ? static_cast<double>(shots) / static_cast<double>(frames) : 0;
    state.counters["time_scale"] = world->time().timeScale;
    state.counters["player_dead"] = player->isDead ? 1 : 0;
    world.reset();
    engine::saveStore().close();
}

// 60 of one kind (the label names it); the last row is the scene with no crowd at all.
void BM_RangedKindFrame(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    state.SetLabel(kind < kKindCount ? kKinds[kind] : "no crowd");
    runRanged(state, kind < kKindCount ? 60 : 0, kind);
}
BENCHMARK(BM_RangedKindFrame)->DenseRange(0, kKindCount)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// 60 of the seven kinds in turn, all active and firing together.
void BM_RangedMixedFrame(benchmark::State& state) { runRanged(state, static_cast<int>(state.range(0)), -1); }
BENCHMARK(BM_RangedMixedFrame)->Arg(60)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
