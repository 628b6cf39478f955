// Dodge ball: loading its hardest template, and one frame of its busiest phase: balls in flight, the
// turret re-aiming at the head and the finger swinging the body every frame. A decided level is
// loaded afresh outside the timing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "MiniGameBench.h"
#include "engine/render/Screen.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/dodgeball/DodgeBallMiniGame.h"

namespace {

constexpr const char* Hardest = "Level/DodgeBall/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, DodgeBall, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    float width = float(engine::Screen::Width()), y = float(engine::Screen::Height()) * 0.3f;
    bool down = false;
    int frame = 0, games = 0;
    for (auto _ : state) {
        if (!LevelContext::IsPlaying()) {
            state.PauseTiming();
            if (down) MiniGameWorld::Release({width * 0.5f, y});
            down = false;
            ++games;
            GamePlay::Instance->Restart();
            for (int i = 0; i < 600 && !GamePlay::Instance->IsStageReady; ++i) world.Step();
            state.ResumeTiming();
        }
        // A finger sweeping from side to side, a full swing each second.
        float x = width * (0.5f + 0.3f * std::sin(float(frame++) * 0.105f));
        if (!down) {
            MiniGameWorld::Press({x, y});
            down = true;
        } else {
            MiniGameWorld::Move({x, y});
        }
        world.Step();
    }
    state.counters["games"] = games;
}
BENCHMARK_CAPTURE(BM_LevelFrame, DodgeBall, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
