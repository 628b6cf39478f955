#pragma once
// Plays finger guess as a person would (--autoplay): it presses the start button once it sees the
// start panel, and whenever it sees both hands back at rest it thinks for a moment and taps one of
// the three choices where the camera shows it, picked at random from its own generator. The
// opponent's throw is drawn after the pick, so nothing on screen tells a better move: every skill
// plays the game's odds. A tap that brings no throw (another screen took it) is made again.

#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine
class FingerGuessGame;

class FingerGuessBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds a person takes to read the start panel, or to make up their mind about a throw.
    static constexpr ReactionTimes Thinking{0.35f, 1.1f, 0.f, 0.f, 0.f};
    // Seconds after a tap within which the hands must start their throw.
    static constexpr float TapCheckDura = 1.f;

    explicit FingerGuessBot(const BotSettings& settings) : LevelBot(settings, Thinking) {}
    void Tick(Level& level) override;

  private:
    enum Action { PressStart, PickChoice };
    bool Find(Level& level);
    bool HandsAtRest() const;

    const Level* m_level = nullptr;
    FingerGuessGame* m_game = nullptr;
    engine::Button* m_start = nullptr;
    BotCheck m_tap{TapCheckDura, 5};
    bool m_waitingForThrow = false;
};
