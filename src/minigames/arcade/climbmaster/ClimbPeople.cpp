/*
 * Pins a loose ragdoll at its hips and pushes its upper legs on request, leaving the rest of the
 * limbs to the physics engine.
 */
#include "minigames/arcade/climbmaster/ClimbPeople.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(ClimbPeople, RagdollPeople, "ClimbPeople") {
    type.Field("HipRigidbody", &ClimbPeople::HipRigidbody);
    type.Field("UpLegs", &ClimbPeople::UpLegs);
    type.Field("JumpForce", &ClimbPeople::JumpForce);
    type.Field("FailForce", &ClimbPeople::FailForce);
    type.Field("JumpForceMode", &ClimbPeople::JumpForceMode);
    type.Field("FallForceMode", &ClimbPeople::FallForceMode);
    type.Operation("Jump", &ClimbPeople::Jump);
    type.Operation("Fall", &ClimbPeople::Fall);
    type.Operation("OnAnimEvent", &ClimbPeople::OnAnimEvent);
}

void ClimbPeople::Awake() {
    RagdollPeople::Awake();
    // The climber hangs from the start: the limbs are loose, only the hips follow the level.
    EnableRagdoll();
    // A kinematic body does not react to forces or gravity, so the kicks from Jump and Fall swing
    // the legs without dragging the hips off their place.
    if (HipRigidbody) HipRigidbody->SetKinematic(true);
}

void ClimbPeople::Jump() {
    for (engine::Rigidbody* leg : UpLegs)
        if (leg) leg->AddForce(JumpForce, JumpForceMode);
}

void ClimbPeople::Fall() {
    for (engine::Rigidbody* leg : UpLegs)
        if (leg) leg->AddForce(FailForce, FallForceMode);
}

void ClimbPeople::OnAnimEvent() {
    // Once disabled, the animator no longer writes the pose.
    if (Anim) Anim->SetEnabled(false);
}
