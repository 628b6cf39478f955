#pragma once
// The autoplay bot's answer to the screens (--autoplay): it looks at what is on screen and presses
// the buttons a person would, through the same pointer routing a device uses (a BotFinger). On a
// revive screen it declines once the decline button shows, or, when it accepts videos, asks for the
// retry video once and declines when the video does not pay out. A pause screen is tapped away, a
// settings screen closed. Each tap is checked as a person would: a screen that did not answer is
// tapped again, and after a few tries the bot does what else there is (declines, or presses the
// device's back). The completion screen needs no answer: it moves on by itself.

#include <cstdint>
#include <string_view>

#include "engine/core/Random.h"
#include "gameflow/BotCheck.h"
#include "gameflow/BotFinger.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
class Component;
class Engine;
class GameObject;
}  // namespace engine
class ReviveScreen;

class ScreenBot {
  public:
    // Its own finger, apart from the level bots' fingers.
    static constexpr int PointerId = 7;

    explicit ScreenBot(const BotSettings& settings)
        : m_settings(settings), m_random(settings.seed ^ 0x5c2eu) {}

    // Called once per frame, whatever the game's state.
    void Tick(engine::Engine& engine);

    // The visible button under root whose click calls operation, or none.
    static engine::Button* FindButton(engine::GameObject& root, std::string_view operation);
    // Seconds a tap has to show its effect before it is tried again.
    static constexpr double TapPatience = 1.0;

  private:
    // The screen being answered changed: wait as long as a person takes to read it.
    bool Reacting(engine::GameObject* screen, double now);
    bool AnswerRevive(ReviveScreen& revive, double now);
    bool Tap(const engine::Component& widget, double now);

    BotSettings m_settings;
    engine::RandomGenerator m_random;
    BotFinger m_finger{PointerId};
    BotCheck m_check{TapPatience, 3};
    uint64_t m_screenId = 0;
    double m_readyAt = 0;
    bool m_askedVideo = false;
    bool m_videoAnswered = false;
};
