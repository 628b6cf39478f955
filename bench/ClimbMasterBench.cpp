// Climb master: loading its tallest wall, and one frame of a climber in the air: the aiming ray,
// the sliding spear and its bend, the pose, the camera and the legs flailing under physics as it
// drops. The set-up is the mini-game tests' own (MiniGameWorld).
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "minigames/arcade/climbmaster/ClimbMasterBot.h"
#include "minigames/arcade/climbmaster/ClimbMasterLevel.h"

namespace {

constexpr const char* Hardest = "Level/ClimbMaster/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, ClimbMaster, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    ClimbMasterLevel& level = *world.LevelAs<ClimbMasterLevel>();
    // A launch so slow and a fall so gentle that the climber stays in the air, falling, for the
    // whole run, the spear out and bent in the falling pose.
    level.MinClimbSpeed = level.MaxClimbSpeed = 0.0001f;
    level.Gravity = -0.001f;
    level.MinFallSpeed = -0.0001f;
    MiniGameWorld::Press(ClimbMasterBot::TouchPoint());
    world.Step(2);
    MiniGameWorld::Release(ClimbMasterBot::TouchPoint());
    world.Step(120);
    for (auto _ : state) world.Step();
    state.counters["in_air"] = level.IsJumping() && !level.IsPricking() ? 1 : 0;
    state.counters["falling"] = level.ClimbSpeed() < 0 ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, ClimbMaster, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
