// Doll maze: loading its hardest template (the maze built from its rows), and one frame of play with
// every doll sweeping its cone through the maze and the character walking into a wall, its mover
// sliding along it. The set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/input/Input.h"
#include "minigames/contest/dollmaze/DollMazeBot.h"
#include "minigames/contest/dollmaze/DollMazeLevel.h"
#include "minigames/contest/dollmaze/MazePlayer.h"

namespace {

constexpr const char* Hardest = "Level/DollMaze/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, DollMaze, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    DollMazeLevel& level = *world.LevelAs<DollMazeLevel>();
    // Straight up from the start, against the wall above: no cone reaches it there.
    engine::Vector2 centre = DollMazeBot::JoystickCentre();
    MiniGameWorld::Press(centre);
    world.Step();
    MiniGameWorld::Move(centre + engine::Vector2(0, 120));
    for (int i = 0; i < 60; ++i) world.Step();
    if (!level.Player->IsRunning() || level.Player->IsFail()) {
        state.SkipWithError("the character does not walk");
        return;
    }
    for (auto _ : state) world.Step();
    state.counters["caught"] = level.Player->IsFail() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, DollMaze, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
