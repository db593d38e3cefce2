// Load time of the sounds: every recipe under assets/sounds read, checked and synthesised
// from scratch (what a windowed start pays), and one music loop and one effect alone. Reports milliseconds and seconds of audio made.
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
            else audioSeconds += static_cast<double>(c->samples().size()) / c->sampleRate();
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
        benchmark::DoNotOptimize(engine::findSound("music_boss", error)->samples().data());
    }
}
BENCHMARK(BM_LoadOneMusicLoop)->Unit(benchmark::kMillisecond);

void BM_LoadOneEffect(benchmark::State& state) {
    for (auto _ : state) {
        engine::clearSoundCache();
        std::string error;
        benchmark::DoNotOptimize(engine::findSound("sfx_enemy_death", error)->samples().data());
    }
}
BENCHMARK(BM_LoadOneEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
