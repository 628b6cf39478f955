// Finger guess: loading its template, and one frame of a throw being shown (both hands animating,
// a heart breaking with its tweens and particles). The set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/arcade/fingerguess/FingerGuessGame.h"

namespace {

constexpr const char* Busiest = "Level/FingerGuess/Level_2";

BENCHMARK_CAPTURE(BM_LevelLoad, FingerGuess, Busiest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    FingerGuessGame& game = *world.LevelAs<FingerGuessGame>();
    BotFinger finger(0);
    finger.TapWidget(*game.startUI->GetComponentInChildren<engine::Button>(true));
    world.Step(3);
    // Every measured frame shows a lost throw: the hands at the end of their show and the heart
    // breaking. Between batches a new throw is tapped whenever the player may choose again.
    engine::Vector2 rock{0};
    BotFinger::ScreenPoint(*engine::Camera::Main(), game.selectUI[0]->GetTransform().Position(), rock);
    int frames = 0;
    for (auto _ : state) {
        if (game.IsChoosing()) {
            state.PauseTiming();
            game.enemyLife = game.playerLife = FingerGuessGame::Lives;
            finger.Tap(rock);
            world.Step(2);
            state.ResumeTiming();
        }
        world.Step();
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK_CAPTURE(BM_LevelFrame, FingerGuess, Busiest)->Unit(benchmark::kMicrosecond);

}  // namespace
