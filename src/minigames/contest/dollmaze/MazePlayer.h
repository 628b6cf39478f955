#pragma once
// The character of the doll maze. The controller feeds it the joystick (SetMoveInput, the drag from
// the touch-down point in pixels: screen right is world +x, screen up +z) and the taps that turn it
// into a potted plant and back. It walks through its character mover, which slides it along the
// walls, and carries the camera. Caught by a doll's cone while a person, it fails; entering
// "FinishTrigger" it walks on by itself to the level's end point and wins there.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
class CharacterController;
class ParticleSystem;
class Transform;
}  // namespace engine
class DollMazeMiniGame;

class MazePlayer : public engine::Component {
  public:
    engine::Animator* Ani = nullptr;
    engine::CharacterController* CharacterController = nullptr;
    engine::ParticleSystem* Smoke = nullptr;
    engine::GameObject* Plante = nullptr;
    engine::GameObject* PlayerModel = nullptr;
    float Speed = 1;
    float FinishSpeed = 1;
    float RotateSpeed = 10;
    bool IsPlante = false;
    engine::Vector3 CameraOffset{0};
    engine::Transform* CameraTransform = nullptr;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetMoveInput(const engine::Vector2& input);
    void SetPlante();
    void SetPeople();
    void Fail();
    void Win();

    bool IsFail() const { return m_fail; }
    bool IsWin() const { return m_win; }
    bool IsRunning() const { return m_run; }
    engine::Vector3 Direction() const { return m_dir; }

  private:
    DollMazeMiniGame* Game() const;
    // Sets one of the movement triggers and clears the others, so that a trigger no transition
    // took cannot fire later out of turn.
    void Trigger(const char* name);
    void TurnTowards(const engine::Vector3& direction, float dt);
    void FinishWalk(float dt);

    bool m_fail = false;
    bool m_win = false;
    bool m_run = false;
    engine::Vector3 m_dir{0};
};
