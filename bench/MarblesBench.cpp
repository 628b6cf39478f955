// Marbles: loading its hardest template, and one frame of the player's marble rolling down the lane
// (a rigid body braked each physics step, its dust, the shrinking bar, both throwers animated). A
// roll ends after a few seconds, so a fresh level is played up to the next roll outside the timing.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/marbles/MarbleBall.h"
#include "minigames/contest/marbles/MarblesBot.h"
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"

namespace {

constexpr const char* Hardest = "Level/Marbles/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, Marbles, Hardest)->Unit(benchmark::kMillisecond);

// Plays a fresh level up to the player's marble leaving the hand, thrown with the strongest segment.
bool StartRoll(MiniGameWorld& world, benchmark::State& state, const char* templatePath) {
    if (!StartBenchLevel(world, state, templatePath)) return false;
    ShootClosestMarbleLevel& level = *world.LevelAs<ShootClosestMarbleLevel>();
    for (int i = 0; i < 900 && !(level.CanInput() && level.BalanceBar->Num() == 0); ++i) world.Step();
    MiniGameWorld::Press(MarblesBot::TouchPoint());
    world.Step();
    MiniGameWorld::Release(MarblesBot::TouchPoint());
    for (int i = 0; i < 300 && !level.PlayerBall->IsShoot(); ++i) world.Step();
    if (level.PlayerBall->IsShoot()) return true;
    state.SkipWithError("the player's marble was not thrown");
    return false;
}

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartRoll(world, state, templatePath)) return;
    int rolls = 1;
    for (auto _ : state) {
        if (world.LevelAs<ShootClosestMarbleLevel>()->PlayerBall->IsMoveEnd()) {
            state.PauseTiming();
            bool ok = StartRoll(world, state, templatePath);
            ++rolls;
            state.ResumeTiming();
            if (!ok) return;
        }
        world.Step();
    }
    state.counters["rolls"] = rolls;
}
BENCHMARK_CAPTURE(BM_LevelFrame, Marbles, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
