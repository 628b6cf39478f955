#pragma once
// A doll watching the maze: its animator sweeps the doll and its cone from side to side ("Right" or
// "Left" first, as the content says), the cone's trigger volumes under it catch a person who enters
// them (MazePlayer judges), and SetAttack freezes it, shows the shot rays and hides the cone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
}

class MazeDoll : public engine::Component {
  public:
    bool IsSeekRight = false;
    engine::Animator* Ani = nullptr;
    std::vector<engine::GameObject*> RayObjs;
    engine::GameObject* Radar = nullptr;

    void Awake() override;
    void SetAttack();
    // Turns the shot rays (one unit long along their own +z) towards a point and stretches them to
    // reach it, before they are shown.
    void AimRays(const engine::Vector3& target);
    bool IsAttacking() const { return m_attack; }

  private:
    bool m_attack = false;
};
