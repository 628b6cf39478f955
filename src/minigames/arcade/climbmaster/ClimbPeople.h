#pragma once
// The climb master climber: a ragdoll whose hips the level places under the spear's grip (a
// kinematic body) while the legs dangle under physics. The level kicks the upper legs when the
// climber leaps (Jump) and blows them up while the climber drops (Fall), each force in the mode
// the content gives, so that the legs swing behind the motion.

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/common/RagdollPeople.h"

class ClimbPeople : public RagdollPeople {
  public:
    engine::Rigidbody* HipRigidbody = nullptr;
    std::vector<engine::Rigidbody*> UpLegs;
    engine::Vector3 JumpForce{0, 0, 0};
    engine::Vector3 FailForce{0, 0, 0};
    engine::ForceMode JumpForceMode = engine::ForceMode::Impulse;
    engine::ForceMode FallForceMode = engine::ForceMode::Force;

    void Awake() override;
    void Jump();
    void Fall();
    // Animation event at the end of the landing pose: the body stays as the animation left it.
    void OnAnimEvent();
};
