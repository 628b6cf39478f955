// Spin lock: loading its template, and one frame of the first lock being worked: the clock running,
// a wheel turning under its tween, the note and the hint in view.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/arcade/spinlock/SpinLockGame.h"

namespace {

constexpr const char* Busiest = "Level/SpinLock/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, SpinLock, Busiest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    SpinLockGame& game = *world.LevelAs<SpinLockGame>();
    BotFinger finger(0);
    finger.TapWidget(*game.startUI->GetComponentInChildren<engine::Button>(true));
    for (int i = 0; i < 120 && !game.interacting; ++i) world.Step();
    engine::Vector2 wheel{0};
    BotFinger::ScreenPoint(*engine::Camera::Main(), game.numb[1]->GetTransform().Position(), wheel);
    // Every measured frame turns a wheel: between batches, a new swipe is made once it has stopped;
    // the clock is wound back so that it never runs out.
    int frames = 0;
    for (auto _ : state) {
        if (!game.IsTurning(1)) {
            state.PauseTiming();
            game.time = SpinLockGame::TimeLimit;
            game.target[1] = (game.set[1] + 3) % SpinLockGame::Values;
            MiniGameWorld::Press(wheel + engine::Vector2(0, 30));
            world.Step();
            MiniGameWorld::Move(wheel);
            world.Step();
            MiniGameWorld::Release(wheel - engine::Vector2(0, 30));
            world.Step();
            state.ResumeTiming();
        }
        world.Step();
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK_CAPTURE(BM_LevelFrame, SpinLock, Busiest)->Unit(benchmark::kMicrosecond);

}  // namespace
