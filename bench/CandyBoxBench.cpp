// Candy box pairs: loading its hardest template, and one frame of play with a finger held on the
// table, so the tap ray is cast every frame, while a finger moved between two boxes that do not
// match keeps lids opening and closing. The set-up is the mini-game tests' own (MiniGameWorld).
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/arcade/candybox/Hezi.h"
#include "minigames/arcade/candybox/TKGame.h"

namespace {

constexpr const char* Hardest = "Level/CandyBox/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, CandyBox, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    TKGame& game = *world.LevelAs<TKGame>();
    BotFinger finger(0);
    finger.TapWidget(*game.startUI->GetComponentInChildren<engine::Button>(true));
    for (int i = 0; i < 600 && !game.startTimer; ++i) world.Step();
    world.Step(20);
    Hezi* a = game.boxs.at(0);
    Hezi* b = nullptr;
    for (Hezi* box : game.boxs)
        if (box->typeID != a->typeID) b = box;
    engine::Vector2 at[2];
    BotFinger::ScreenPoint(*engine::Camera::Main(), a->GetTransform().Position(), at[0]);
    BotFinger::ScreenPoint(*engine::Camera::Main(), b->GetTransform().Position(), at[1]);
    finger.Press(at[0]);
    int frames = 0, opened = 0;
    for (auto _ : state) {
        // The clock never runs out; every half second the finger slides to the other box.
        game.time = TKGame::TotalTime;
        if (++frames % 30 == 0) finger.MoveTo(at[(frames / 30) % 2]);
        world.Step();
        opened += game.GetLastHezi() ? 1 : 0;
    }
    state.counters["frames"] = frames;
    state.counters["open_share"] = frames ? double(opened) / frames : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, CandyBox, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
