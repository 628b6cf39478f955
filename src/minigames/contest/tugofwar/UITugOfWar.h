#pragma once
// The tug of war overlay: the draining power bar, the target window that jumps every ArrowChangeDura
// seconds and the tap-to-start hint. The game area's touch relay calls Press. The first tap starts
// the pull (TugOfWarLevel::OnGameStart); every later tap adds TapPower to the bar, which drains
// DrainSpeed a second. Each second the bar's top stands in the window (its edges included) adds one
// to Score, each second outside takes one off; at +WinScore the level's PlayerWin, at -WinScore
// its EnemyWin. Positions are the anchored y of FillTop and Arrow about BarContainer's middle, and
// of ArrowUp and ArrowDown about Arrow's.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class TugOfWarLevel;

class UITugOfWar : public engine::Component {
  public:
    static constexpr float WinScore = 10;

    engine::Image* FillBar = nullptr;
    engine::RectTransform* FillTop = nullptr;
    engine::RectTransform* BarContainer = nullptr;
    engine::RectTransform* Arrow = nullptr;
    engine::RectTransform* ArrowUp = nullptr;
    engine::RectTransform* ArrowDown = nullptr;
    engine::GameObject* StartScreen = nullptr;
    engine::Color GreenColor = engine::Color(0, 1, 0, 1);
    engine::Color RedColor = engine::Color(1, 0, 0, 1);
    float ArrowMoveDura = 0.3f;
    float ArrowMargin = 20;
    // Seconds between two jumps of the window, the first one counted from the start.
    float ArrowChangeDura = 6;
    // Fraction of the bar lost per second (a full bar empties in 3.5 s) and won per tap.
    float DrainSpeed = 2.f / 7.f;
    float TapPower = 1.f / 15.f;
    TugOfWarLevel* Level = nullptr;

    void Awake() override;
    void Update() override;

    void Press();
    void RandomArrowPos();
    // Sets the bar to f (not clamped here: callers clamp) and tints it by the window.
    void SetFill(float f);

    double Score() const { return m_score; }
    // +1 when a score has won, -1 when it has lost, else 0 (both bounds count).
    static int Verdict(double score);
    float Fill() const { return m_fill; }
    bool IsInRange() const;
    bool IsStarted() const { return m_start; }
    bool IsEnded() const { return m_end; }
    // The window's travel limits and height, in the frame's units.
    float ArrowMinY() const { return m_arrowMinY; }
    float ArrowMaxY() const { return m_arrowMaxY; }
    float BarHeight() const { return m_barHeight; }
    float Height() const { return m_height; }

  private:
    float ArrowY() const;
    void SetArrowY(float y);

    float m_height = 0;
    float m_barHeight = 0;
    float m_arrowMinY = 0;
    float m_arrowMaxY = 0;
    float m_fill = 0;
    bool m_start = false;
    bool m_end = false;
    double m_score = 0;
    double m_lastTime = 0;
    bool m_isInRange = false;
    engine::Tween m_arrowMove;
};
