// Red light green light: loading its hardest template, and one frame of a race in full swing. The
// set-up is the mini-game tests' own (MiniGameWorld).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "MiniGameBench.h"
#include "minigames/common/TimerLong.h"
#include "minigames/contest/redlight/RedGreenLightAI.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/RedLightBot.h"

namespace {

constexpr const char* Hardest = "Level/RedLight/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, RedLight, Hardest)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    RedGreenLightLevel& level = *world.LevelAs<RedGreenLightLevel>();
    // An endless green and slow runners: everyone keeps moving, with their bodies, for the whole run.
    level.GreenDura = 1e9f;
    level.Timer->TotalSecond = 1 << 30;
    for (RedGreenLightAI* ai : level.AIList) ai->MoveSpeedRange = {0.01f, 0.02f};
    level.Player->MoveSpeed = 0.01f;
    MiniGameWorld::Press(RedLightBot::TouchPoint());
    world.Step(30);
    for (auto _ : state) world.Step();
    state.counters["runners"] = double(level.Characters().size());
    state.counters["moving"] = double(std::count_if(level.Characters().begin(), level.Characters().end(),
                                                    [](auto* c) { return c->IsMove(); }));
}
BENCHMARK_CAPTURE(BM_LevelFrame, RedLight, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
