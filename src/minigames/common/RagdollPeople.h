#pragma once
// A character body that is either animated or a ragdoll falling under physics. The runners of glass
// road, climb master and obstacle jump derive from it; their levels call EnableRagdoll when a body
// falls and DisableRagdoll to stand it up again. Subclasses that override Awake run this one first.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

class RagdollPeople : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;

    std::vector<engine::Rigidbody*> m_rigs;
    std::vector<engine::Collider*> m_cols;

    void Awake() override;
    void DisableRagdoll();
    void EnableRagdoll();
    void IngnoreAllColliderWithRagdoll();
    // Content preparation: strips the ragdoll's joints, and its bodies and colliders below the root.
    void ClearRagdoll();
};
