#pragma once
// A whole-second count-down shown as minutes and seconds on a 3D label, or on a text of the
// level's screen overlay (ScreenText) where a label in the world would leave the screen with the
// camera. The owning mini-game starts it once with StartTimer and hears the end through the
// content-bound onTimeOut calls; levels that end early cancel its pending calls (Stop) so the
// shown time freezes where it is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

class TextLabel3D;
namespace engine {
class Text;
}

class TimerLong : public engine::Component {
  public:
    TextLabel3D* TimeText = nullptr;
    engine::Text* ScreenText = nullptr;
    int TotalSecond = 30;
    // Each call, e.g. {"target": "", "operation": "OnTimeOut"}, runs once when the count-down ends.
    std::vector<engine::PersistentCall> onTimeOut;

    void Awake() override;
    void StartTimer();
    void Schedule();
    void Stop();
    void RefreshText();

    int Passed() const { return m_passed; }

  private:
    int m_passed = 0;
};
