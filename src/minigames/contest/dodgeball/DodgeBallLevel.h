#pragma once
// The dodge ball yard: the dodger (a body whose spine the player bends), the turret that re-aims at
// the dodger's head between shots, and the balls, one waiting and one flying per shot. The
// controller (DodgeBallMiniGame) bends the spine through Rotate, turns the turret through Aim and
// lets the body collapse through PlayerDead.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine
class Ball1;

class DodgeBallLevel : public Level {
  public:
    static constexpr float KnockSpeed = 3;  // metres a second the final hit gives the upper body
    engine::GameObject* PlayerRightArm = nullptr;
    engine::GameObject* PlayerLeftArm = nullptr;
    engine::Vector3 PlayerRightArmRot{0};
    engine::Vector3 PlayerLeftArmRot{0};
    engine::GameObject* PlayerSpine = nullptr;
    float XRotateMax = 10;
    float ZRotateMax = 10;
    float XRotateFactor = 1;  // degrees of bend per screen width of drag
    float ZRotateFactor = 1;
    std::vector<engine::GameObject*> VisualBalls;
    std::vector<Ball1*> Balls;
    engine::GameObject* DollPivot = nullptr;
    engine::GameObject* ShootTarget = nullptr;
    engine::SphereCollider* PlayerHead = nullptr;
    float DollRotateSpeed = 1;
    float RotateXLerp = 0;
    engine::GameObject* DodgerPlayer = nullptr;
    // What this template changes of the controller's numbers; 0 keeps the controller's own.
    float BallSpeed = 0;
    int BallNum = 0;

    void Awake() override;
    // Bends the spine by a drag of dh and dv screen widths, within its limits either way.
    void Rotate(float dh, float dv);
    // One frame of the turret turning towards the head, weighted by the frame's time.
    void Aim(float deltaTime);
    // The world centre of the head collider.
    engine::Vector3 HeadCenter() const;
    // The body goes limp and falls under physics, knocked away from the turret.
    void PlayerDead();

    const engine::Vector3& SpineRest() const { return m_playerSpineEuler; }
    const engine::Vector3& SpineEuler() const { return m_localEuler; }

  private:
    engine::Vector3 m_playerSpineEuler{0};
    engine::Vector3 m_localEuler{0};
};
