// Hopscotch: loading its hardest template, and one frame of its busiest phase: the character hopping
// row after row with the camera following, each next row growing in and its countdown running. A
// won level is loaded afresh outside the timing.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/render/Camera.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/hopscotch/HopScotchButton.h"
#include "minigames/arcade/hopscotch/HopScotchLevel.h"
#include "minigames/arcade/hopscotch/HopScotchTile.h"

namespace {

constexpr const char* Hardest = "Level/Hopscotch/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, Hopscotch, Hardest)->Unit(benchmark::kMillisecond);

// Where a player who read the green tile presses: the button of its shape.
engine::Vector2 SafeButton(HopScotchLevel& level) {
    for (HopScotchButton* button : level.Buttons)
        if (button->Shape == level.CurrentShape) {
            engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(button->GetTransform().Position());
            return {p.x, p.y};
        }
    return {0, 0};
}

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    // A won level raises the level number: each crossing plays this one again.
    const int levelNum = GamePlay::Instance->CurrentLevel;
    bool down = false;
    engine::Vector2 at{0};
    int crossings = 0;
    for (auto _ : state) {
        HopScotchLevel* level = world.LevelAs<HopScotchLevel>();
        if (down) {
            MiniGameWorld::Release(at);
            down = false;
        } else if (!LevelContext::IsPlaying() || !level) {
            state.PauseTiming();
            ++crossings;
            GGame::Game::User().LevelNum(levelNum);
            GamePlay::Instance->Restart();
            for (int i = 0; i < 600 && !GamePlay::Instance->IsStageReady; ++i) world.Step();
            state.ResumeTiming();
        } else if (level->CanInput()) {
            at = SafeButton(*level);
            MiniGameWorld::Press(at);
            down = true;
        }
        world.Step();
    }
    state.counters["crossings"] = crossings;
}
BENCHMARK_CAPTURE(BM_LevelFrame, Hopscotch, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
