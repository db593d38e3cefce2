// Load time of the sounds: every recipe under assets/sounds read, checked and synthesised
// from scratch, and one music loop alone. Reports milliseconds and seconds of audio made.
#include <benchmark/benchmark.h>

#include "engine/audio/sound_bank.hpp"
#include "engine/core/assets.hpp"

namespace {

void BM_LoadAllSounds(benchmark::State& state) {
    const auto names = engine::listAssets(engine::AssetKind::Sound);
    double audioSeconds = 0;
    for (auto _ : state) {
        engine::clearSoundCache();
        audioSeconds = 0;
        for (const auto& n : names) {
            std::string error;
            engine::SoundClipPtr c = engine::findSound(n, error);
            if (!c) state.SkipWithError(error.c_str());
            else audioSeconds += c->seconds();
        }
    }
    state.counters["sounds"] = static_cast<double>(names.size());
    state.counters["audio_s"] = audioSeconds;
}
BENCHMARK(BM_LoadAllSounds)->Unit(benchmark::kMillisecond);

void BM_LoadOneMusicLoop(benchmark::State& state) {
    for (auto _ : state) {
        engine::clearSoundCache();
        std::string error;
        benchmark::DoNotOptimize(engine::findSound("music_boss", error));
    }
}
BENCHMARK(BM_LoadOneMusicLoop)->Unit(benchmark::kMillisecond);

void BM_LoadOneEffect(benchmark::State& state) {
    for (auto _ : state) {
        engine::clearSoundCache();
        std::string error;
        benchmark::DoNotOptimize(engine::findSound("sfx_enemy_death", error));
    }
}
BENCHMARK(BM_LoadOneEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
