#pragma once
// Candy carving. Stage 1: held down, the needle is lowered onto the candy and runs along the
// shape's outline (CandyPath), its brushes wiping the dashed guide away; letting go lifts it. Once
// nearly all of the dashes measured at the first press are gone, stage 2 begins: the hand takes one
// outer piece at a time while the balance bar's arrow swings; a tap stops it and snaps the piece,
// cleanly if the arrow stands in the safe zone. Every piece off wins; a bad snap breaks the shape,
// and carving too far off the outline cracks the candy.
//
// The touch relay calls OnPointerDown / OnPointerUp / OnDrag; the hand's break clip calls
// OnDropCandy through HandHolding. The level reports once through LevelContext.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
class Transform;
class PaintCoverageCounter;
}  // namespace engine
class BalanceBar;
class CandyPath;
class PinController;
class UICandy;

class CandyLevel : public Level {
  public:
    engine::Animator* CameraAnimator = nullptr;
    engine::Animator* HandHolding = nullptr;
    engine::GameObject* HandHoldPoint = nullptr;
    ::UICandy* UICandy = nullptr;
    engine::Animator* CandyContainerAnim = nullptr;
    engine::GameObject* CandyTransform = nullptr;
    engine::GameObject* FakeCandy = nullptr;
    engine::GameObject* Plate = nullptr;
    std::vector<engine::GameObject*> HandPositions;
    std::vector<engine::GameObject*> OutsideCandies;
    std::vector<engine::GameObject*> InsideCandies;
    engine::GameObject* FullCandy = nullptr;
    engine::GameObject* DashLine = nullptr;
    std::vector<engine::PaintCoverageCounter*> DashLineCounters;
    ::BalanceBar* BalanceBar = nullptr;
    ::PinController* PinController = nullptr;
    engine::Camera* Camera = nullptr;
    engine::ParticleSystem* FailFx = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    ::CandyPath* CandyPath = nullptr;
    bool IsPathMode = true;
    float CounterToComplete = 0.998f;
    float BalanceBarFadeInDura = 0.3f;
    float BalanceBarFadeOutDura = 0.2f;
    float PinFadeDura = 0.3f;
    float HandMoveDura = 0.2f;
    unsigned CandyPieceLayerMask = 0;
    engine::Vector2 FailRotateRange{6, 12};
    float FailRotateDura = 0.1f;

    // The plane through target's position whose normal is its forward axis (zero when that axis
    // has no length).
    static engine::Plane CarvingPlane(const engine::Transform& target);
    // The layer pieces fall on once snapped off: it touches nothing.
    static int NoCollisionLayer();

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnDrag();
    void OnDropCandy();
    void ShowBalanceBar();
    void OnStage2Next();
    void CheckStep1Complete();
    void EnterStage2();
    // The candy cracks under the needle and the level is lost.
    void GameFail();

    // The dashed line's coverage now, over all its counters.
    float DashCoverage() const;
    bool IsStart() const { return m_start; }
    bool IsStage2() const { return m_stage2; }
    bool Stage2CanClick() const { return m_stage2CanClick; }
    int Stage2Step() const { return m_stage2Step; }
    float TotalCounter() const { return m_totalCounter; }
    const engine::Plane& CarvingPlaneNow() const { return m_plane; }

  private:
    void OnHandMoveEnd();
    void Stage2Tap();
    void CrackTilt(engine::GameObject& piece);
    engine::GameObject* Partner(engine::GameObject& piece) const;
    // The inner or outer piece a hit object belongs to.
    engine::GameObject* PieceOf(engine::GameObject* hit) const;

    bool m_start = false;
    engine::Plane m_plane;
    float m_totalCounter = 0;
    bool m_stage2 = false;
    int m_stage2Step = 0;
    int m_droppedStep = -1;
    std::vector<engine::Vector3> m_insideRelatePosArray;
    engine::Vector3 m_BalanceBarScale{1};
    bool m_stage2BreakSucc = false;
    bool m_stage2CanClick = false;
};
