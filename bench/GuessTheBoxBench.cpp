// Guess the box: loading its hardest template, and one frame of the hardest template's busiest
// phase: five curtains shuffling (the third clip, played again and again), the bot following every
// pass. The set-up is the mini-game tests' own (MiniGameWorld).
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "minigames/arcade/guessthebox/CurtainParents.h"
#include "minigames/arcade/guessthebox/GuessTheBoxLevel.h"

namespace {

constexpr const char* Hardest = "Level/GuessTheBox/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, GuessTheBox, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    GuessTheBoxLevel& level = *world.LevelAs<GuessTheBoxLevel>();
    CurtainParents& row = *level.curtainParents;
    world.StartBot(0.9f, 1);
    for (int i = 0; i < 1200 && row.m_Shuffle < 3; ++i) world.Step();
    int frames = 0, shuffling = 0;
    for (auto _ : state) {
        // Whenever a shuffle ends, the next one starts at once: the row never rests.
        if (row.HasShuffle) row.StartShuffle();
        world.Step();
        ++frames;
        shuffling += row.IsShuffle() ? 1 : 0;
    }
    state.counters["frames"] = frames;
    state.counters["shuffle_share"] = frames ? double(shuffling) / frames : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, GuessTheBox, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
