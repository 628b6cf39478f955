#pragma once
// Plays red light green light as a person would (--autoplay): it holds a finger on the touch area
// while the light is green and lifts it when it sees danger (the warning sign, the red light on the
// overlay, or the doll turned towards the field), each time after a human reaction delay drawn from
// its own generator. A lower skill makes an inattentive, late reaction more likely; at skill 0 it
// never lifts the finger. Created by AutoPlayer for levels of the folder "RedLight".

#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class UIRedGreenLight;

class RedLightBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    static constexpr float MinReaction = 0.15f;
    static constexpr float MaxReaction = 0.35f;
    // At skill s an inattentive moment comes with probability (1 - s) * LapseScale per warning.
    static constexpr float LapseScale = 1.0f;
    static constexpr float MinLapse = 0.4f;
    static constexpr float MaxLapse = 1.2f;

    explicit RedLightBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // Where the finger goes: the middle of the screen, a little below the centre.
    static engine::Vector2 TouchPoint();

  private:
    bool Find(Level& level);
    bool SeesDanger() const;
    void Plan(bool hold, double now, float delay);

    const Level* m_level = nullptr;
    UIRedGreenLight* m_ui = nullptr;
    engine::GameObject* m_dollBody = nullptr;
    engine::GameObject* m_player = nullptr;
    bool m_holding = false;
    bool m_sawDanger = false;
    bool m_planned = false;
    bool m_planHold = false;
    double m_planAt = 0;
};
