// Red light green light: loading a level from the table, and one frame of a race in full swing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "minigames/common/TimerLong.h"
#include "minigames/contest/redlight/RedGreenLightAI.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/RedLightBot.h"
#include "platform/device/WallClock.h"

namespace {

// A scratch profile and an engine on the project's content with GamePlay on the given level.
class RedLightBenchWorld {
  public:
    explicit RedLightBenchWorld(int levelNum) {
        m_dir = std::filesystem::temp_directory_path() /
                ("gamenight_bench_redlight_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        GGame::Game::ResetForTests();
        engine::Prefs::Open(m_dir);
        platform::WallClock::UseSimulated(1767225600000 + 1);
        engine = std::make_unique<engine::Engine>(GAMENIGHT_CONTENT_DIR);
        GGame::Game::User().LevelNum(levelNum);
        engine->CreateGameObject("GamePlay")->AddComponent<GamePlay>();
        WaitReady();
    }
    ~RedLightBenchWorld() {
        engine.reset();
        GGame::Game::ResetForTests();
        engine::Prefs::Close();
        std::filesystem::remove_all(m_dir);
    }
    void WaitReady() {
        for (int i = 0; i < 600 && !(GamePlay::Instance && GamePlay::Instance->IsStageReady); ++i) Frame();
    }
    void Frame() { engine->Frame(1.f / 60.f); }
    RedGreenLightLevel* Level() const { return dynamic_cast<RedGreenLightLevel*>(GamePlay::Instance->Level); }

    std::unique_ptr<engine::Engine> engine;

  private:
    std::filesystem::path m_dir;
};

void BM_LevelLoad(benchmark::State& state, int levelNum) {
    RedLightBenchWorld world(levelNum);
    for (auto _ : state) {
        GamePlay::Instance->ResetGame(false);
        world.WaitReady();
    }
}
BENCHMARK_CAPTURE(BM_LevelLoad, RedLight, 3)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state, int levelNum) {
    RedLightBenchWorld world(levelNum);
    RedGreenLightLevel& level = *world.Level();
    // An endless green and slow runners: everyone keeps moving, with their bodies, for the whole run.
    level.GreenDura = 1e9f;
    level.Timer->TotalSecond = 1 << 30;
    for (RedGreenLightAI* ai : level.AIList) ai->MoveSpeedRange = {0.01f, 0.02f};
    level.Player->MoveSpeed = 0.01f;
    engine::Input::Press(0, RedLightBot::TouchPoint());
    for (int i = 0; i < 30; ++i) world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["runners"] = double(level.Characters().size());
    state.counters["moving"] = double(std::count_if(level.Characters().begin(), level.Characters().end(),
                                                    [](auto* c) { return c->IsMove(); }));
}
BENCHMARK_CAPTURE(BM_LevelFrame, RedLight, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
