// Whac-a-mole: loading its hardest template, and one frame of play with every hole on its schedule,
// dolls rising, fidgeting and knocked down and the hammer striking, as the bot plays it. A decided
// level is started again outside the timing, so that every frame measured is one of mid-play. The
// set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/core/Engine.h"
#include "minigames/arcade/whacamole/WhacAMoleMiniGame.h"

namespace {

constexpr const char* Hardest = "Level/WhacAMole/Level_3";
// Frames from the load to the moment every hole runs its own schedule.
constexpr int WarmUpFrames = 150;

BENCHMARK_CAPTURE(BM_LevelLoad, WhacAMole, Hardest)->Unit(benchmark::kMillisecond);

bool StartPlay(MiniGameWorld& world, benchmark::State& state, const char* templatePath, uint32_t seed) {
    if (!StartBenchLevel(world, state, templatePath)) return false;
    world.StartBot(1.f, seed);
    world.Step(WarmUpFrames);
    return true;
}

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    uint32_t seed = 1;
    if (!StartPlay(world, state, templatePath, seed)) return;
    int restarts = 0;
    for (auto _ : state) {
        world.Step();
        if (!world.Decided()) continue;
        state.PauseTiming();
        ++restarts;
        if (!StartPlay(world, state, templatePath, ++seed)) return;
        state.ResumeTiming();
    }
    state.counters["restarts"] = restarts;
}
BENCHMARK_CAPTURE(BM_LevelFrame, WhacAMole, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
