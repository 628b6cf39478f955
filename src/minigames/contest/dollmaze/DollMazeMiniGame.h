#pragma once
// The doll maze controller, made from its own template beside the level: the overlay's touch area
// relays the finger to OnPress, OnDrag and OnRelease. A drag is a joystick (the vector from the
// touch-down point sets the character's walking direction); a tap, or a press released without a
// drag, turns the character into a potted plant and back. It reports the outcome the character
// reaches: Succ at the end point, Fail (half a second later) when caught.

#include "engine/math/Math.h"
#include "gameflow/MiniGame.h"

namespace engine {
class Camera;
class ParticleSystem;
struct PointerEventData;
}  // namespace engine
class DollMazeLevel;
class UIDollMaze;

class DollMazeMiniGame : public MiniGame {
  public:
    // Shorter than this from touch-down to lift, a press is a tap even if it dragged.
    static constexpr float TapDura = 0.1f;
    static constexpr float TutorialDelayDura = 1.0f;
    static constexpr float FailDelayDura = 0.5f;

    UIDollMaze* UI = nullptr;
    engine::Camera* Camera = nullptr;
    DollMazeLevel* Level = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;

    void OnPress(const engine::PointerEventData& data);
    void OnDrag(const engine::PointerEventData& data);
    void OnRelease(const engine::PointerEventData& data);
    void ShowTutorial();
    void Succ();
    void Fail();
    void DoFail();
    void PlayConfettiFx() override;

    bool IsStarted() const { return m_start; }

  protected:
    // The level is made after its controller: it is found on the first frame.
    void OnStart() override;

  private:
    void HideOverlay();

    bool m_start = false;
    engine::Vector2 m_lastInputPos{0};
    double m_startPressTime = 0;
    bool m_moved = false;
    // The finger that pressed; others are ignored until it lifts, so that a second finger cannot
    // move the joystick's centre under the first.
    int m_pointer = -1;
};
