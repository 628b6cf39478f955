#pragma once
// Move box: a row of swaying boxes blocks the way; the player swipes them aside one at a time, in
// the order of Moveables, each in its own direction, against the countdown. When the last one is in
// place the countdown freezes and the character runs to the check point: won on arrival. The
// countdown's end (bound to OnTimeOut) loses the level. Swipes are read from the primary pointer:
// down, then up more than 5 % of the screen width to the side.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class ParticleSystem;
class Text;
}  // namespace engine
class Moveable;
class TimerLong;

class MoveBoxLevel : public Level {
  public:
    static constexpr float MinSwipe = 0.05f;  // of the screen width
    static constexpr float FinishDelay = 0.1f;

    TimerLong* Timer = nullptr;
    std::vector<Moveable*> Moveables;
    engine::ParticleSystem* ConfettiFx = nullptr;
    engine::GameObject* CheckPoint = nullptr;
    engine::Animator* Player = nullptr;
    float PlayerMoveSpeed = 5;
    engine::Text* CountText = nullptr;
    engine::GameObject* Guide = nullptr;

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void InputGoRight();
    void InputGoLeft();
    void OnTimeOut();
    void OnMoveFinish();
    void Succ();
    void Fail();

    bool IsFailing() const { return m_fail; }
    bool IsRunning() const { return m_running; }
    // The first box not yet cleared, or none.
    Moveable* NextBox() const;
    int Cleared() const;

  protected:
    void OnStart() override;

  private:
    void InputGo(bool right);
    void ShowProgress();

    bool m_fail = false;
    bool m_pressed = false;
    bool m_started = false;
    bool m_running = false;
    engine::Vector3 m_startInput{0};
};
