// Glass road: loading its hardest template, and one frame of its busiest phase, the runner hopping
// from panel to panel with the camera following and the rows ahead flashing.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/render/Camera.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/glassroad/Glass.h"
#include "minigames/contest/glassroad/GlassRoadLevel.h"
#include "minigames/contest/glassroad/GlassRoadPeople.h"

namespace {

constexpr const char* Hardest = "Level/GlassRoad/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, GlassRoad, Hardest)->Unit(benchmark::kMillisecond);

engine::Vector2 ScreenOf(const engine::Vector3& world) {
    engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Where a player who remembers the flash taps for the next stop: the safe panel of the next row,
// or the runner when a checkpoint comes first (any tap walks there).
engine::Vector2 NextStop(GlassRoadLevel& level) {
    if (level.NextIsCheckPoint()) return ScreenOf(level.People()->GetTransform().Position());
    size_t row = size_t(level.NextRow());
    Glass* safe = level.LevelData[row] == 1 ? level.RightGlasses[row] : level.LeftGlasses[row];
    return ScreenOf(safe->GetTransform().Position());
}

// The bridge crossed again and again: hops every 0.6 s with the camera following and the rows ahead
// flashing at every checkpoint. A won level is loaded afresh outside the timing.
void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    bool down = false;
    engine::Vector2 at{0};
    int crossings = 0;
    for (auto _ : state) {
        GlassRoadLevel* level = world.LevelAs<GlassRoadLevel>();
        if (down) {
            MiniGameWorld::Release(at);
            down = false;
        } else if (!LevelContext::IsPlaying() || !level || level->IsComplete()) {
            state.PauseTiming();
            ++crossings;
            GamePlay::Instance->Restart();
            for (int i = 0; i < 600 && !GamePlay::Instance->IsStageReady; ++i) world.Step();
            state.ResumeTiming();
        } else if (!level->IsMoving()) {
            at = NextStop(*level);
            MiniGameWorld::Press(at);
            down = true;
        }
        world.Step();
    }
    state.counters["crossings"] = crossings;
}
BENCHMARK_CAPTURE(BM_LevelFrame, GlassRoad, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
