#pragma once
// The autoplay bot's answer to the screens (--autoplay): it looks at what is on screen and presses
// the buttons a person would, through the same pointer routing a device uses. On a revive screen it
// declines once the decline button shows, or, when it accepts videos, asks for the retry video once
// and otherwise lets the count-down run out. A pause screen is tapped away, a settings screen
// closed. The completion screen needs no answer: it moves on by itself.

#include <cstdint>
#include <string_view>

#include "engine/core/Random.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
class Component;
class Engine;
class GameObject;
}  // namespace engine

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
    // A tap at the centre of the widget's screen rectangle: pressed now, lifted the next frame.
    static bool Tap(const engine::Component& widget);

  private:
    // The screen being answered changed: wait as long as a person takes to read it.
    bool Reacting(engine::GameObject* screen, double now);
    bool AnswerRevive(engine::GameObject& screen, double now);

    BotSettings m_settings;
    engine::RandomGenerator m_random;
    uint64_t m_screenId = 0;
    double m_readyAt = 0;
    bool m_askedVideo = false;
};
