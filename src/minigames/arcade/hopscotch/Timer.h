#pragma once
// The per-row countdown of hopscotch on a 3D text: five steps of a second shown "05" down to "01",
// then the time-out goes to the HopScotchLevel among its parents (OnTimeOut). Before the first
// countdown it shows its start text instead (SetIdle); a press that finds a tile stops it (HideNum).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class TextLabel3D;

class Timer : public engine::Component {
  public:
    static constexpr int Steps = 5;
    static constexpr float StepDura = 1.f;

    engine::GameObject* TimerStartText = nullptr;
    TextLabel3D* TimerText = nullptr;

    void SetIdle();
    void StartTimer();
    void HideNum();

    bool IsCounting() const { return bool(m_co); }

  private:
    engine::Routine CountDown();
    void StopCountDown();

    engine::RoutineHandle m_co;
};
