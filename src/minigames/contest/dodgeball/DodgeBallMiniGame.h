#pragma once
// The dodge ball controller: it takes the player's finger (the overlay's touch area calls OnPress,
// OnDrag and OnRelease), bends the dodger's upper body with every drag and turns the camera with
// the lean, and on the first touch starts the shooting: after 0.65 s one ball every 2.5 s, the
// turret re-aiming at the head in between, the warning flashing and the counter showing the balls
// left. A ball that touches the body costs a heart (OnHit); losing the last one lets the body
// collapse and loses; surviving until every ball has ended its flight wins.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "gameflow/MiniGame.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
struct PointerEventData;
}  // namespace engine
class Ball1;
class DodgeBallLevel;
class TextLabel3D;
class UIDodgeBall;

class DodgeBallMiniGame : public MiniGame {
  public:
    static constexpr float StartDelay = 0.65f;
    static constexpr float AimDura = 2.5f;
    static constexpr float FlightFactor = 1.5f;  // flight length over the turret's distance to its target
    static constexpr float HeartShrinkDura = 0.3f;
    static constexpr float FailDelay = 0.45f;
    static constexpr float TutorialDelay = 1.f;

    UIDodgeBall* UI = nullptr;
    TextLabel3D* BallCounter = nullptr;
    int BallNum = 12;
    std::vector<engine::GameObject*> Hearts;
    engine::Camera* Camera = nullptr;
    DodgeBallLevel* Level = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    int Hp = 2;
    float BallSpeed = 12;
    float CameraYRotRange = 10;

    void PlayConfettiFx() override;

    void OnPress(const engine::PointerEventData& data);
    void OnDrag(const engine::PointerEventData& data);
    void OnRelease(const engine::PointerEventData& data);
    // The same, for a pointer at a screen point in pixels.
    void Press(const engine::Vector2& position);
    void Drag(const engine::Vector2& position);
    void Release();

    void OnHit();
    void Succ();
    void Fail();
    void ShowTutorial();

    bool IsStarted() const { return m_start; }
    bool IsEnded() const { return m_end; }
    const std::vector<Ball1*>& ShotBalls() const { return m_shootBall; }

  protected:
    // The level is made after its controller: the creation step waits for the first frame.
    void OnStart() override;

  private:
    engine::Routine ShootBalls();
    void HideOverlay();

    bool m_start = false;
    bool m_end = false;
    engine::Vector2 m_lastInputPos{0};
    engine::Vector3 m_cameraRot{0};
    std::vector<Ball1*> m_shootBall;
    engine::RoutineHandle m_shooting;
};
