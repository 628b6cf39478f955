#pragma once
// Red hand on the mini-game fixture: a test presses the start button and swipes on the swipe area
// where the camera shows it, as a finger would, and reads the hands, hearts and hints as a player
// sees them.

#include <string>

#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/redhand/RedHandGame.h"
#include "minigames/common/LifeHeart.h"

class RedHandFixture : public MiniGameFixture {
  protected:
    void Start(const std::string& templatePath = "Level/RedHand/Level_1", uint32_t seed = 7) {
        StartLevel(templatePath, seed);
        AddSoundPlayer();
        Step();
    }
    RedHandGame& Game() const { return *LevelAs<RedHandGame>(); }

    // A tap on the start button.
    void PressStart() { TapButtonIn(*Game().startUI); }
    // Where the camera shows the middle of the swipe area.
    engine::Vector2 SwipePoint() const {
        engine::Vector2 at{0};
        EXPECT_TRUE(
            BotFinger::ScreenPoint(*engine::Camera::Main(), Game().dragUI->GetTransform().Position(), at));
        return at;
    }
    // A finger's swipe of dy pixels (up when positive) over three frames; the game reads it when
    // the finger lifts, in the last of them.
    void Swipe(float dy) {
        engine::Vector2 at = SwipePoint();
        Press(at);
        Step();
        Move(at + engine::Vector2(0, dy / 2));
        Step();
        Move(at + engine::Vector2(0, dy));
        Step();
        Release(at + engine::Vector2(0, dy));
        Step();
    }
    static constexpr float Up = 120.f, Down = -120.f;

    // Steps until the warning of the opponent's slap shows.
    bool StepUntilWarned(double maxSeconds = 6) {
        return StepUntil([this] { return Game().warningUI->ActiveSelf() || Decided(); }, maxSeconds) &&
               !Decided();
    }
    // Steps until the player's attack turn has begun.
    bool StepUntilAttacking(double maxSeconds = 6) {
        return StepUntil([this] { return Game().attactGuide->ActiveSelf() || Decided(); }, maxSeconds) &&
               !Decided();
    }
    // Dodges the opponent's first slap, so that the player attacks.
    void DodgeToAttack() {
        ASSERT_TRUE(StepUntilWarned());
        Swipe(Down);
        ASSERT_TRUE(StepUntilAttacking());
    }

    static std::string State(engine::Animator* hands) {
        return std::string(hands->GetCurrentStateInfo().name);
    }
    std::string PlayerHands() const { return State(Game().playerAnim); }
    std::string RivalHands() const { return State(Game().enemyAnim); }
    static bool Broken(engine::GameObject* heart) {
        return LifeHeart::Child(*heart, LifeHeart::EffectChild)->GetGameObject().ActiveSelf();
    }
    static engine::GameObject* Part(engine::GameObject* hand, const char* name) {
        engine::Transform* t = hand->GetTransform().Find(name);
        return t ? &t->GetGameObject() : nullptr;
    }
};
