#pragma once
// Plays red hand as a person would (--autoplay). It presses the start button once it sees the start
// panel. Defending, it swipes down on the swipe area a reaction time after it sees the warning that
// the opponent's slap is coming. Attacking, it watches the opponent's hands: when they come down
// within reach (no arrow pulling them back) it swipes up a reaction time later; a careful player
// holds off when, by then, the hands have pulled back again, a hasty one slaps anyway. At skill 0 it
// never dodges and slaps only once it sees the hands pull away. A swipe that the game did not take
// (the swipe area stays up) is made again.

#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class RedHandGame;

class RedHandBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds from seeing the warning, or the hands come within reach, to the finger moving (a
    // moment longer than a tap on a light: the hand must set off in the right direction), and the
    // lapses of a less careful player.
    static constexpr ReactionTimes Reacting{0.2f, 0.45f, 2.f, 0.4f, 1.2f};
    // Seconds within which a swipe must close its window.
    static constexpr float SwipeCheckDura = 0.5f;
    // A swipe's length as a fraction of the screen height, and its duration.
    static constexpr float SwipeLength = 0.12f;
    static constexpr float SwipeDura = 0.12f;

    explicit RedHandBot(const BotSettings& settings) : LevelBot(settings, Reacting) {}
    void Tick(Level& level) override;

  private:
    enum Action { PressStart, SwipeUp, SwipeDown };
    bool Find(Level& level);
    bool Seen(const engine::GameObject* go) const;
    // The opponent's hands hang within reach: no arrow shows them pulling back.
    bool EnemyWithinReach() const;
    void Swipe(bool up, double now);
    void Attack(double now);
    void Defend(double now);

    const Level* m_level = nullptr;
    RedHandGame* m_game = nullptr;
    engine::Button* m_start = nullptr;
    BotCheck m_swipe{SwipeCheckDura, 4};
    bool m_sawWarning = false;
    bool m_sawReach = false;
    bool m_sawRetreat = false;
};
