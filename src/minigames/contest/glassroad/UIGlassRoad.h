#pragma once
// The glass road overlay: the start hint until the first tap, then the time left as seconds and
// hundredths and a draining bar. Once started it counts TotalTime of game time down every frame and,
// past zero, tells its controller (found among its ancestors) that the time is out.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GlassRoadMiniGame;

class UIGlassRoad : public engine::Component {
  public:
    engine::GameObject* StartScreen = nullptr;
    engine::GameObject* Timer = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Image* TimeBar = nullptr;
    float TotalTime = 30;

    void StartTimer();
    void Update() override;
    void Refresh();
    bool IsStarted() const { return m_started; }
    // "12:34" for 12.345 s: whole seconds, then hundredths, both cut short rather than rounded.
    static void FormatTime(float seconds, char (&out)[16]);

  private:
    double m_startTime = 0;
    bool m_started = false;
    GlassRoadMiniGame* m_miniGame = nullptr;
};
