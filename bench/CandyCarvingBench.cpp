// Candy carving: loading its hardest template (the pieces cut out of their textures, the dashes
// drawn, the outline's band laid), and one frame of carving on it (the needle following the
// outline, its brush wiping dashes, the judge's rays, the bar's physics). The set-up is the
// mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "minigames/contest/candycarving/CandyCarvingBot.h"
#include "minigames/contest/candycarving/CandyLevel.h"
#include "minigames/contest/candycarving/PinController.h"

namespace {

constexpr const char* Hardest = "Level/CandyCarving/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, CandyCarving, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    CandyLevel& level = *world.LevelAs<CandyLevel>();
    MiniGameWorld::Press(CandyCarvingBot::TouchPoint());
    for (int i = 0; i < 120 && (!level.PinController->IsPressed() || level.PinController->IsMoveUpDown()); ++i)
        world.Step();
    if (!level.PinController->IsPressed()) {
        state.SkipWithError("the needle did not go down");
        return;
    }
    // Round and round the outline: no share of dashes wiped is ever enough to end the stage.
    level.CounterToComplete = 2;
    for (auto _ : state) world.Step();
    state.counters["stage2"] = level.IsStage2() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, CandyCarving, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
