// Move box: loading its hardest template, and one frame with every box swaying while the clock
// runs. The set-up is the mini-game tests' own (MiniGameWorld).
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "minigames/arcade/movebox/MoveBoxLevel.h"
#include "minigames/common/TimerLong.h"

namespace {

constexpr const char* Hardest = "Level/MoveBox/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, MoveBox, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    MoveBoxLevel& level = *world.LevelAs<MoveBoxLevel>();
    // A clock that never ends: the boxes sway and the player's animation plays for the whole run.
    level.Timer->TotalSecond = 1 << 30;
    world.Step(30);
    for (auto _ : state) world.Step();
    state.counters["boxes"] = double(level.Moveables.size());
}
BENCHMARK_CAPTURE(BM_LevelFrame, MoveBox, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
