// Obstacle jump: loading its hardest template, and one frame of play with the bar sweeping at its
// changing speed, every contestant judging it and jumping, and the ragdolls of those knocked out
// falling under physics. The set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/physics/Collider.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpAI.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpBot.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpLevel.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpPlayer.h"

namespace {

constexpr const char* Hardest = "Level/ObstacleJump/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, ObstacleJump, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    ObstacleJumpLevel& level = *world.LevelAs<ObstacleJumpLevel>();
    MiniGameWorld::Press(ObstacleJumpBot::TouchPoint());
    world.Step();
    MiniGameWorld::Release(ObstacleJumpBot::TouchPoint());
    // The player cannot be hit here, so that the game plays on: contestants jump and fall.
    if (auto* root = level.Player->GetGameObject().GetComponent<engine::Collider>()) root->SetEnabled(false);
    for (int i = 0; i < 240; ++i) world.Step();
    if (!level.Player->MiniGame || !level.Player->MiniGame->IsStart()) {
        state.SkipWithError("the bar did not start");
        return;
    }
    for (auto _ : state) world.Step();
    int out = 0;
    for (const ObstacleJumpAI* ai : level.AIs()) out += ai->IsDead() ? 1 : 0;
    state.counters["knocked_out"] = out;
}
BENCHMARK_CAPTURE(BM_LevelFrame, ObstacleJump, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
