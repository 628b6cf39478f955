#pragma once
// Plays red light green light as a person would (--autoplay): it holds a finger on the touch area
// while the light is green and lifts it when it sees danger (the warning sign, the red light on the
// overlay, or the doll turned towards the field), each time after a human reaction delay drawn from
// its own generator. A lower skill makes an inattentive, late reaction more likely; at skill 0 it
// never lifts the finger. When its runner does not move while it holds (the press landed on a
// screen over the level), it lifts the finger and presses again. Created by AutoPlayer for levels
// of the folder "RedLight".

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class RedGreenLightPlayer;
class UIRedGreenLight;

class RedLightBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds of holding after which a runner that has not moved means the press did not take.
    static constexpr float MoveCheckDura = 0.5f;

    explicit RedLightBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // Where the finger goes: the middle of the screen, a little below the centre.
    static engine::Vector2 TouchPoint();

  private:
    enum Action { Hold, Lift };
    bool Find(Level& level);
    bool SeesDanger() const;
    // Lifts the finger when the runner has not moved since the press took its time.
    void CheckRunnerMoves(double now);

    const Level* m_level = nullptr;
    UIRedGreenLight* m_ui = nullptr;
    engine::GameObject* m_dollBody = nullptr;
    RedGreenLightPlayer* m_player = nullptr;
    BotCheck m_moves{MoveCheckDura, 1};
    engine::Vector3 m_pressedAt{0};
    bool m_holding = false;
    bool m_sawDanger = false;
};
