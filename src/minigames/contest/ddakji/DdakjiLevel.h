#pragma once
// Ddakji: flip the opponent's paper tile with two taps. Step 1 aims: a crosshair sweeps over the
// tile with the swinging hand, green in its inner half, red in its outer; a tap on green aims true,
// a tap on red loses at once. Step 2 sets the strength: the bar fills and empties until a tap
// freezes it, and the throw flips the tile only when the bar stands in its band. The touch area
// calls OnPress; the animations call OnCameraEnter (the camera has arrived over the tile), OnThrow
// (the player's tile lands) and OnFlipEnd (the opponent's tile has reacted). The level reports once
// through LevelContext.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace engine
class DdakjiBar;
class UIDdakji;

class DdakjiLevel : public Level {
  public:
    engine::Animator* CameraAnimator = nullptr;
    engine::Animator* PlayerMain = nullptr;
    engine::Animator* PlayerEnemy = nullptr;
    DdakjiBar* Bar = nullptr;
    engine::GameObject* Crosshair = nullptr;  // its transform is the marker
    engine::Renderer* CrosshairRenderer = nullptr;
    engine::Vector3 StartPos{0, 0, 0.016f};
    engine::Vector3 EndPos{-0.0166f, -0.0164f, 0.016f};
    float GreenPos = 0.5f;
    // The marker's look in the true and the false half (the renderer's colour is its surface).
    engine::Color GreenMat = engine::Color(0.1f, 0.95f, 0.25f, 1.f);
    engine::Color RedMat = engine::Color(1.f, 0.12f, 0.12f, 1.f);
    engine::ParticleSystem* ConfettiFx = nullptr;
    engine::Animator* Ddakj = nullptr;
    engine::Animator* HandAnim = nullptr;
    UIDdakji* UI = nullptr;
    float Step2TransDura = 0.3f;
    float BarScaleDura = 0.3f;
    float BarScaleDelay = 0.3f;

    void Awake() override;
    // The sweep, after the animations have advanced: the marker keeps up with this frame's hand.
    void LateUpdate() override;
    void PlayConfettiFx() override;

    void OnPress();
    void OnCameraEnter();
    void OnThrow();
    void OnFlipEnd();
    void EnterStep2();
    void SetPos(float p);

    float Pos() const { return m_pos; }
    bool IsAiming() const { return m_aim; }
    bool IsStep1() const { return m_step1; }
    bool CanStep1Input() const { return m_canStep1Input; }
    bool CanStep2Input() const { return m_canStep2Input; }
    bool IsThrown() const { return m_thrown; }

    void EnableStep1Input();

  private:
    void OnBarGrown();
    void Succ();
    void Fail();

    float m_pos = 0;
    bool m_aim = false;
    bool m_step1 = true;
    bool m_canStep1Input = false;
    bool m_canStep2Input = false;
    bool m_thrown = false;
    bool m_landed = false;
    engine::Vector3 m_barScale{1};
};
