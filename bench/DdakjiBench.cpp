// Ddakji: loading its hardest template, and one frame of the strength step (the bar filling and
// emptying, every character and the camera animated). The set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "minigames/contest/ddakji/DdakjiBar.h"
#include "minigames/contest/ddakji/DdakjiBot.h"
#include "minigames/contest/ddakji/DdakjiLevel.h"

namespace {

constexpr const char* Hardest = "Level/Ddakji/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, Ddakji, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    DdakjiLevel& level = *world.LevelAs<DdakjiLevel>();
    // Aim true: wait for the sweep well inside the green half and tap there.
    for (int i = 0; i < 1200 && !(level.CanStep1Input() && level.Pos() < level.GreenPos - 0.2f); ++i)
        world.Step();
    MiniGameWorld::Press(DdakjiBot::TouchPoint());
    world.Step();
    MiniGameWorld::Release(DdakjiBot::TouchPoint());
    for (int i = 0; i < 600 && !level.CanStep2Input(); ++i) world.Step();
    if (!level.CanStep2Input()) {
        state.SkipWithError("the strength step did not start");
        return;
    }
    for (auto _ : state) world.Step();
    state.counters["filling"] = level.Bar->IsFilling() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, Ddakji, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
