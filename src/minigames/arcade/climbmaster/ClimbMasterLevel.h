#pragma once
// Climb master: a one-button climb up a wall. The climber hangs from a spear stuck in the wall;
// holding the press bends the spear (the charge), releasing flings the climber up at a speed that
// grows with the charge, and a press in the air drives the spear back into the wall, which holds
// the climber where it arrives, unless the aiming ray meets a stone: then the spear bounces off,
// the camera shakes, the warning frame flashes and the climber drops. Below FailY the level is
// lost; passing the finish line drives the spear in a last time and the climber swings onto the
// door: won. The content binds the touch area's pointer down and up to OnPress and OnRelease.

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Camera;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine
class ClimbPeople;
class UIClimbMaster;

class ClimbMasterLevel : public Level {
  public:
    // Presses are ignored for this long after the spear bounced off a stone.
    static constexpr float ErrorLockDura = 1.5f;
    // A charge summed frame by frame lands a rounding short of the fill it was held for.
    static constexpr float ChargeEpsilon = 1e-4f;

    UIClimbMaster* UI = nullptr;
    engine::GameObject* CameraParent = nullptr;
    engine::Camera* Camera = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    engine::ParticleSystem* SplashParticle = nullptr;
    engine::ParticleSystem* HitFx = nullptr;
    ClimbPeople* People = nullptr;
    engine::GameObject* Pivot = nullptr;
    engine::SkinnedMeshRenderer* Spear = nullptr;
    engine::GameObject* Target = nullptr;
    engine::GameObject* Raycast = nullptr;
    engine::Renderer* TargetSpriteRenderer = nullptr;
    engine::Renderer* CrossRenderer = nullptr;
    engine::GameObject* FinishLine = nullptr;
    engine::GameObject* Door = nullptr;
    unsigned StoneMask = 0;
    // The climbed height on the overlay ("7 / 20 m"); optional.
    engine::Text* HeightText = nullptr;

    float ChargeSpeed = 1;
    float RestoreSpeed = 2;
    float ChargeShakeFill = 0.9f;
    float ChargeShakeSpeed = 3;
    float MinClimbSpeed = 4;
    float MaxClimbSpeed = 10;
    float Gravity = -9.8f;
    float MinFallSpeed = -3;
    float CameraMinY = 0;
    float FailY = 0;
    float SpearMoveOutDist = 1;
    float SpearMoveOutSpeed = 1;
    float SpearMoveInSpeed = 1;
    float FinishCheckOffset = 0;
    float MaxFallSpearShape = 0.5f;
    float FailSpearShapeSpeed = 1;
    engine::Vector3 PeopleChargeOffset{0};
    engine::Vector3 PeopleFallOffset{0};
    float PeopleChargeXRotate = 0;
    float PivotChargeXRotate = 0;
    float PeopleFallXRotate = 0;
    float PivotFallXRotate = 0;
    float ErrorFallMinSpeed = -8;
    float ErrorShakeDura = 0.2f;
    float ErrorShakeStrength = 1;
    int ErrorShakeVibrato = 10;
    float ErrorShakeRandomness = 90;
    float WarnFrameFadeDura = 0.1f;
    float WarnFrameDura = 0.3f;
    float SpearEndOffset = -3;
    engine::Vector3 FinishOffset{0};
    float FinishFlipDura = 0.73f;
    float FinishMoveDura = 1.9f;

    // Character position minus pivot position at rest, filled on creation.
    engine::Vector3 PeopleOffset{0};

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void OnPress();
    void OnRelease();
    void OnSucc();
    void Succ();
    void Fail();

    bool IsStarted() const { return m_start; }
    bool IsPressing() const { return m_press; }
    bool IsJumping() const { return m_isJump; }
    bool IsPricking() const { return m_isPricking; }
    bool IsFailing() const { return m_fail; }
    bool IsFinish() const { return m_isFinish; }
    bool IsFinishMove() const { return m_isFinishMove; }
    float Charge() const { return m_charge; }
    float SpearShape() const { return m_spearShape; }
    float ClimbSpeed() const { return m_climbSpeed; }
    float FinishY() const { return m_finishY; }
    float SpearRestY() const { return m_spearLocalY; }
    double LastErrorTime() const { return m_lastErrorTime; }
    // The charge as it quivers between the held charge and 1 (what a release launches with).
    float QuiveringCharge() const;

  private:
    void Charging(float dt);
    void AimAndFly(float dt);
    void StartPrick();
    void SpearArrived();
    void OnError();
    void FlashWarnFrame();
    bool InFallPose() const;
    void Pose();
    void ShowHeight();
    float SpearLocalY() const;
    void SetSpearLocalY(float y);

    bool m_start = false;
    bool m_press = false;
    bool m_isJump = false;
    bool m_isPricking = false;
    bool m_fail = false;
    bool m_isFinish = false;
    bool m_isFinishMove = false;
    bool m_blocked = false;        // the aiming ray met a stone this frame
    bool m_finishBounced = false;  // the finish stab met a stone; the climber is still above the line
    float m_charge = 0;
    float m_shake = 0;
    float m_spearShape = 0;
    float m_climbSpeed = 0;
    double m_lastErrorTime = -10;
    float m_spearRestoreSpeed = 1;
    engine::Vector3 m_camOffset{0};
    engine::Quaternion m_pivotRot{1, 0, 0, 0};
    float m_spearLocalY = 0;
    float m_finishY = 0;
    float m_startY = 0;
    int m_shownHeight = -1;
};
