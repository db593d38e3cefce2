// Simulation cost of a frame full of enemies, as the showcase scene holds them: the real scene
// (floor, player, interface, its own rooms), plus `enemies` more of the moving kinds spread within
// noticing reach of the player so that every one runs its whole frame step (the chase, the route,
// the hops, the count-down), and `shots` enemy projectiles flying straight across the sky.
// Each iteration is one 60 Hz frame (physics steps, frame steps, animators, removals; headless,
// nothing drawn). Stage001's clearing run is the comparison: see stage001_bench.cpp.
//
// Goal: 60 active enemies and 300 projectiles under 1 ms of simulation per frame here (a phone
// is 5 to 10 times slower). "per_enemy_us" is the frame cost above the same scene without the
// extra enemies and shots, divided by their number: compare the rows (60, 0) and (0, 0), and
// BM_EnemyKindFrame (60 of one kind) against (0, 0) for each kind's own share.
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
#include "game/enemies/enemy012.hpp"
#include "game/enemies/enemy_bullet001.hpp"
#include "game/player/player_controller.hpp"

namespace {

namespace fs = std::filesystem;

using bench::QuietLog;

using bench::TempFolder;

// The kinds in turn; Enemy006 is a route (its flier is a child), the others are the enemy itself.
const char* const kKinds[] = {"Enemy001", "Enemy002", "Enemy005", "Enemy006", "Enemy008", "Enemy012"};
constexpr float kPlayerX = 120;

// `only` picks one kind of kKinds for the whole crowd; -1 takes them in turn.
void spawnCrowd(engine::World& w, int enemies, int shots, int only) {
    for (int i = 0; i < enemies; ++i) {
        const char* kind = kKinds[only >= 0 ? only : i % 6];
        const float spread = static_cast<float>(enemies > 1 ? enemies - 1 : 1);
        const float x = kPlayerX - 6 + 12.0f * static_cast<float>(i) / spread;
        const bool flier = kind == std::string("Enemy002") || kind == std::string("Enemy006");
        engine::GameObject* e = w.instantiate(engine::TemplateRef(kind), {x, flier ? 4.0f : 0.6f, 0}, {});
        // A bomb that never goes off, so the crowd stays the same size for the whole run.
        if (e) {
            if (auto* bomb = e->getComponent<game::Enemy012>()) bomb->SelfDestructTime = 1e9f;
        }
    }
    for (int i = 0; i < shots; ++i) {
        // Rows above the fliers and the scene's walls, flying right or left; made to outlive the
        // run, so the count stays the same.
        const float x = kPlayerX - 10 + 20.0f * static_cast<float>(i % 60) / 60.0f;
        const float y = 11.0f + 0.6f * static_cast<float>(i / 60);
        const engine::Quat dir = engine::Quat::fromZ(i % 2 ? 90.0f : -90.0f);
        if (engine::GameObject* b = w.instantiate(engine::TemplateRef("EnemyBullet001"), {x, y, 0}, dir)) {
            if (auto* shot = b->getComponent<game::EnemyBullet001>()) shot->AliveTime = 1e9f;
        }
    }
}

void runShowcase(benchmark::State& state, int enemies, int shots, int only) {
    QuietLog quiet;
    TempFolder save;
    // The player hovers over the crowd, within every kind's reach on x but above the walkers,
    // hoppers and bombs (so none goes off and the crowd keeps its size), and outlasts the fliers
    // that reach it: its hurt and respawn are not what is measured.
    auto world = bench::showcaseWithStillPlayer(state, save, {kPlayerX, 6.5f, 0});
    if (!world) return;
    auto* player = world->find("Player_root")->getComponent<game::PlayerController>();  // checked there
    spawnCrowd(*world, enemies, shots, only);
    for (int f = 0; f < 30; ++f) world->runFrame(1.0f / 60.0f);  // settled on the floor
    const std::size_t objectsBefore = world->objects().size();
    for (auto _ : state) world->runFrame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(objectsBefore);
    state.counters["objects_after"] = static_cast<double>(world->objects().size());
    // What a reader needs to trust the figure: the game was running, not paused or over.
    state.counters["time_scale"] = world->time().timeScale;
    state.counters["player_dead"] = player->isDead ? 1 : 0;
    state.counters["kills"] = player->KillMonsters;
    world.reset();
    engine::saveStore().close();
}
void BM_EnemyShowcaseFrame(benchmark::State& state) {
    runShowcase(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), -1);
}
BENCHMARK(BM_EnemyShowcaseFrame)
    ->Args({0, 0})
    ->Args({60, 0})
    ->Args({0, 300})
    ->Args({60, 300})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// 60 of one kind, no shots: what each kind's frame costs. The label names the kind.
void BM_EnemyKindFrame(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    state.SetLabel(kKinds[kind]);
    runShowcase(state, 60, 0, kind);
}
BENCHMARK(BM_EnemyKindFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
