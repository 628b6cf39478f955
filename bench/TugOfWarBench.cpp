// Tug of war: loading its hardest template, and one frame of the pull in full swing (the bar
// draining and tapped, the window jumping, the rope shaking, every member of both teams pulling and
// swaying, their bodies in the physics world). The set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/ui/RectTransform.h"
#include "minigames/contest/tugofwar/TugOfWarBot.h"
#include "minigames/contest/tugofwar/TugOfWarLevel.h"
#include "minigames/contest/tugofwar/UITugOfWar.h"

namespace {

constexpr const char* Hardest = "Level/TugOfWar/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, TugOfWar, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    TugOfWarLevel& level = *world.LevelAs<TugOfWarLevel>();
    UITugOfWar& ui = *level.UI;
    const engine::Vector2 at = TugOfWarBot::TouchPoint();
    MiniGameWorld::Press(at);
    world.Step();
    MiniGameWorld::Release(at);
    world.Step();
    // The pull never ends: a finger keeps the score about 0, tapping the bar up to the window while
    // behind and letting it drain away while ahead.
    bool down = false;
    int taps = 0;
    for (auto _ : state) {
        bool wantUp = ui.Score() < 0 && ui.FillTop->AnchoredPosition.y < ui.Arrow->AnchoredPosition.y;
        if (down) {
            MiniGameWorld::Release(at);
            down = false;
        } else if (wantUp) {
            MiniGameWorld::Press(at);
            down = true;
            ++taps;
        }
        world.Step();
    }
    if (ui.IsEnded()) state.SkipWithError("the pull was decided during the benchmark");
    state.counters["members"] = double(level.Players.size() + level.enemyList.size());
    state.counters["taps"] = double(taps);
}
BENCHMARK_CAPTURE(BM_LevelFrame, TugOfWar, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
