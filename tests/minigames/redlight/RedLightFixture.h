#pragma once
// The real game content and a GamePlay in a headless engine, with a scratch profile: a test picks a
// RedLight row by level number, steps the scripted clock and presses the touch area like a player.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "minigames/contest/redlight/RedGreenLightAI.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/RedLightBot.h"
#include "platform/device/WallClock.h"

class RedLightFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("gamenight_redlight_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        GGame::Game::ResetForTests();
        engine::Prefs::Open(m_dir.string());
    }
    void TearDown() override {
        engine.reset();
        GGame::Game::ResetForTests();
        engine::Prefs::Close();
        std::filesystem::remove_all(m_dir);
    }

    // A fresh engine on the project's content, playing the given level number until it is ready.
    // seed: as `gamenight --seed` does, the simulated clock GamePlay seeds the shared generator from.
    void StartLevel(int levelNum, uint32_t seed = 7) {
        engine.reset();
        platform::WallClock::UseSimulated(1767225600000 + seed);
        engine = std::make_unique<engine::Engine>(GAMENIGHT_CONTENT_DIR);
        GGame::Game::User().LevelNum(levelNum);
        engine::GameObject* go = engine->CreateGameObject("GamePlay");
        go->AddComponent<GamePlay>();
        m_outcomes.clear();
        GamePlay::Instance->AddOutcomeListener([this](const LevelOutcome& o) { m_outcomes.push_back(o); });
        for (int i = 0; i < 600 && !GamePlay::Instance->IsStageReady; ++i) Step();
        ASSERT_TRUE(GamePlay::Instance->IsStageReady);
        ASSERT_NE(Level(), nullptr);
    }

    RedGreenLightLevel* Level() const {
        return GamePlay::Instance ? dynamic_cast<RedGreenLightLevel*>(GamePlay::Instance->Level) : nullptr;
    }
    RedGreenLightPlayer& Player() const { return *Level()->Player; }
    // Every computer runner stops at each warning (RunOnRedProb below 0) or runs on (above 1).
    void SetRunOnRed(float prob) const {
        for (RedGreenLightAI* ai : Level()->AIList) ai->RunOnRedProb = prob;
    }

    void Press() { engine::Input::Press(0, RedLightBot::TouchPoint()); }
    void Release() { engine::Input::Release(0, RedLightBot::TouchPoint()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(1.f / 60.f);
    }
    double Now() const { return engine->GetClock().time; }
    void StepSeconds(double seconds) {
        double end = Now() + seconds - 1e-9;
        while (Now() < end) Step();
    }
    // Steps until pred holds; false after maxSeconds of game time.
    template <typename Pred>
    bool StepUntil(Pred pred, double maxSeconds = 30) {
        double end = Now() + maxSeconds;
        while (!pred()) {
            if (Now() > end) return false;
            Step();
        }
        return true;
    }
    int DeadCount() const {
        int n = 0;
        for (RedGreenLightCharacter* c : Level()->Characters()) n += c->IsDead ? 1 : 0;
        return n;
    }
    std::string DollState() const { return std::string(Level()->Doll->GetCurrentStateInfo().name); }

    std::unique_ptr<engine::Engine> engine;
    std::vector<LevelOutcome> m_outcomes;

  private:
    std::filesystem::path m_dir;
};
