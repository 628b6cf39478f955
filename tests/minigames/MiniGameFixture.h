#pragma once
// The test fixture of every mini-game: a MiniGameWorld per test (see there). A test starts a level
// by its template path, steps until a condition, presses and releases at screen points and reads
// the outcomes (or lets the folder's bot play, StartBot):
//
//   class GlassRoadTest : public MiniGameFixture {};
//   TEST_F(GlassRoadTest, ...) {
//       StartLevel("Level/GlassRoad/Level_1");
//       Press({270, 300});
//       ASSERT_TRUE(StepUntilDecided(60));
//       EXPECT_TRUE(Outcome().won);
//   }

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "device/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameWorld.h"

class MiniGameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_world = std::make_unique<MiniGameWorld>(std::string(info->test_suite_name()) + "_" + info->name());
    }
    void TearDown() override { m_world.reset(); }

    // Fails the test (fatally) when the level cannot be started.
    void StartLevel(const std::string& templatePath, uint32_t seed = 7) {
        std::string error = m_world->StartLevel(templatePath, seed);
        ASSERT_EQ(error, "") << templatePath;
    }
    template <typename T>
    T* LevelAs() const {
        return m_world->LevelAs<T>();
    }
    engine::Engine& Engine() const { return *m_world->engine; }

    void Step(int frames = 1) { m_world->Step(frames); }
    double Now() const { return m_world->Now(); }
    void StepSeconds(double seconds) { m_world->StepSeconds(seconds); }
    template <typename Pred>
    bool StepUntil(Pred pred, double maxSeconds = 30) {
        return m_world->StepUntil(pred, maxSeconds);
    }
    bool StepUntilDecided(double maxSeconds = 120) { return m_world->StepUntilDecided(maxSeconds); }

    void StartBot(float skill, uint32_t seed) { m_world->StartBot(skill, seed); }

    // The main scene's sound player beside the level, so that a test sees the level's sounds.
    void AddSoundPlayer() { Engine().CreateGameObject("AudioManager")->AddComponent<AudioManager>(); }
    static bool SoundPlaying(const std::string& clip) {
        if (!AudioManager::Instance) return false;
        for (engine::AudioSource* s : AudioManager::Instance->audioSourceList)
            if (s->IsEnabled() && s->Clip == clip) return true;
        return false;
    }
    // A finger's tap on the button under root (shown or not yet) where the camera shows it; the
    // press takes two frames.
    void TapButtonIn(engine::GameObject& root) {
        auto* button = root.GetComponentInChildren<engine::Button>(true);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(m_buttonFinger.TapWidget(*button));
        Step(2);
    }
    // The bot's record over levels 1..levels x seeds 1..seeds, where play(level, seed) plays one and
    // says whether it was won: printed and recorded as "WWLW... " per level, and its share of wins
    // checked against [lowPercent, highPercent].
    template <typename Play>
    void ExpectBotWinShare(const char* what, int levels, uint32_t seeds, Play&& play, int lowPercent = 60,
                           int highPercent = 95) {
        int wins = 0, plays = 0;
        std::string record;
        for (int level = 1; level <= levels; ++level) {
            for (uint32_t seed = 1; seed <= seeds; ++seed) {
                bool won = play(level, seed);
                wins += won ? 1 : 0;
                ++plays;
                record += won ? 'W' : 'L';
            }
            record += ' ';
        }
        ::testing::Test::RecordProperty("record", record);
        std::printf("%s: %s(%d of %d won)\n", what, record.c_str(), wins, plays);
        EXPECT_GE(wins, plays * lowPercent / 100) << record;
        EXPECT_LE(wins, plays * highPercent / 100) << record;
    }

    // Where the main camera shows an object, in screen pixels.
    static engine::Vector2 ScreenOf(const engine::Transform& t) {
        engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(t.Position());
        return {p.x, p.y};
    }
    // A finger's tap at a screen point: down one frame, up the next.
    void TapAt(const engine::Vector2& at, int pointer = 0) {
        Press(at, pointer);
        Step();
        Release(at, pointer);
        Step();
    }

    static void Press(const engine::Vector2& at, int pointer = 0) { MiniGameWorld::Press(at, pointer); }
    static void Move(const engine::Vector2& at, int pointer = 0) { MiniGameWorld::Move(at, pointer); }
    static void Release(const engine::Vector2& at, int pointer = 0) { MiniGameWorld::Release(at, pointer); }

    // The outcomes reported since the level started, and the first of them (the level's result).
    const std::vector<LevelOutcome>& Outcomes() const { return m_world->outcomes; }
    bool Decided() const { return m_world->Decided(); }
    const LevelOutcome& Outcome() const { return m_world->outcomes.at(0); }

  private:
    BotFinger m_buttonFinger{0};
    std::unique_ptr<MiniGameWorld> m_world;
};
