// Red hand: loading its hardest template, and one frame of the player's attack turn with a slap
// landing (both pairs of hands animating, the redness fading, a heart breaking with its tweens and
// particles). The set-up is the mini-game tests' own.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/arcade/redhand/RedHandGame.h"

namespace {

constexpr const char* Busiest = "Level/RedHand/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, RedHand, Busiest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    RedHandGame& game = *world.LevelAs<RedHandGame>();
    BotFinger finger(0);
    finger.TapWidget(*game.startUI->GetComponentInChildren<engine::Button>(true));
    world.Step(3);
    engine::Vector2 area{0};
    BotFinger::ScreenPoint(*engine::Camera::Main(), game.dragUI->GetTransform().Position(), area);
    // A swipe of a finger over four frames, up or down, outside the timing.
    auto swipe = [&](float dy) {
        MiniGameWorld::Press(area);
        world.Step();
        MiniGameWorld::Move(area + engine::Vector2(0, dy));
        world.Step(2);
        MiniGameWorld::Release(area + engine::Vector2(0, dy));
        world.Step();
    };
    int frames = 0, slaps = 0;
    for (auto _ : state) {
        // The player attacks for ever: a dodge gives the attack, every slap in a hit window lands,
        // and the rival's lives are topped up so that the game never ends.
        if (game.dragUI->ActiveSelf() && !game.isAttacker) {
            state.PauseTiming();
            swipe(-120);
            state.ResumeTiming();
        } else if (game.dragUI->ActiveSelf() && game.InHitWindow()) {
            state.PauseTiming();
            game.enemyLife = RedHandGame::Lives;
            swipe(120);
            ++slaps;
            state.ResumeTiming();
        }
        world.Step();
        ++frames;
    }
    state.counters["frames"] = frames;
    state.counters["slaps"] = slaps;
}
BENCHMARK_CAPTURE(BM_LevelFrame, RedHand, Busiest)->Unit(benchmark::kMicrosecond);

}  // namespace
