#pragma once
// Finger guess on the mini-game fixture: a test presses the start button and taps the choices where
// the camera shows them, as a finger would, and can hold a tap until the frame whose draw gives the
// opponent a wanted throw (the draw is seeded with the frame number).

#include <string>

#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/fingerguess/FingerGuessGame.h"

class FingerGuessFixture : public MiniGameFixture {
  protected:
    enum { Rock = 0, Scissors = 1, Paper = 2 };

    void Start(const std::string& templatePath = "Level/FingerGuess/Level_1", uint32_t seed = 7) {
        StartLevel(templatePath, seed);
        AddSoundPlayer();
        Step();
    }
    FingerGuessGame& Game() const { return *LevelAs<FingerGuessGame>(); }

    // A tap on the start button.
    void PressStart() { TapButtonIn(*Game().startUI); }
    engine::Vector2 ChoicePoint(int choice) const {
        engine::Vector2 at{0};
        engine::Camera* camera = engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (!camera) return at;
        EXPECT_TRUE(BotFinger::ScreenPoint(
            *camera, Game().selectUI.at(size_t(choice))->GetTransform().Position(), at));
        return at;
    }
    // A tap on a choice: down in one frame, up (the click) in the next.
    void TapChoice(int choice) {
        engine::Vector2 at = ChoicePoint(choice);
        Press(at);
        Step();
        Release(at);
        Step();
    }
    // What the opponent draws when the player's choice lands in frame `frame`.
    static int DrawAt(uint64_t frame) {
        engine::RandomGenerator random{uint32_t(frame)};
        return random.Range(0, 3);
    }
    // Holds the finger on the choice until releasing it in the next frame gives the opponent `enemy`.
    void TapChoiceAgainst(int choice, int enemy) {
        engine::Vector2 at = ChoicePoint(choice);
        Press(at);
        Step();
        while (DrawAt(engine::Time::FrameCount() + 1) != enemy) Step();
        Release(at);
        Step();
        ASSERT_EQ(Game().EnemySel(), enemy);
    }
    // Steps until the player may choose again (or the level is decided).
    bool StepUntilChoosing(double maxSeconds = 5) {
        return StepUntil([this] { return Game().IsChoosing() || Decided(); }, maxSeconds);
    }

    std::string HandState(engine::Animator* hand) const {
        return std::string(hand->GetCurrentStateInfo().name);
    }
    std::string PlayerHand() const { return HandState(Game().playerAnim); }
    std::string EnemyHand() const { return HandState(Game().enemyAnim); }
    static engine::GameObject& HeartPart(engine::GameObject* heart, size_t child) {
        return heart->GetTransform().Children().at(child)->GetGameObject();
    }
    static bool Broken(engine::GameObject* heart) { return HeartPart(heart, 0).ActiveSelf(); }
};
