/*
 * Ties joints to the PhysicsWorld that builds their constraints, and registers the joint types'
 * fields by name. Enabling looks up the world and asks it to take the joint, and disabling leaves
 * it again. Destruction goes through OnComponentRemoved, which also clears the joint from the
 * world's queue. Without a physics world these calls do nothing.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    // Null when the joint was not enabled before, or when the world went first and cleared it.
    if (m_world) m_world->OnComponentRemoved(*this);
}

void Joint::OnEnable() {
    m_world = GetEngine().GetSystem<PhysicsWorld>();
    if (m_world) m_world->Want(*this);
}

void Joint::OnDisable() {
    if (m_world) m_world->Leave(*this);
}

ENGINE_REGISTER_TYPE(Joint, void, "Joint") {
    type.Field("ConnectedBody", &Joint::ConnectedBody);
    type.Field("Anchor", &Joint::Anchor);
    type.Field("Axis", &Joint::Axis);
    type.Field("SwingAxis", &Joint::SwingAxis);
    type.Field("EnableCollision", &Joint::EnableCollision);
}

ENGINE_REGISTER_TYPE(CharacterJoint, Joint, "CharacterJoint") {
    type.Field("LowTwistLimit", &CharacterJoint::LowTwistLimit);
    type.Field("HighTwistLimit", &CharacterJoint::HighTwistLimit);
    type.Field("Swing1Limit", &CharacterJoint::Swing1Limit);
    type.Field("Swing2Limit", &CharacterJoint::Swing2Limit);
}

ENGINE_REGISTER_TYPE(ConfigurableJoint, Joint, "ConfigurableJoint") {
    type.Field("LowAngularXLimit", &ConfigurableJoint::LowAngularXLimit);
    type.Field("HighAngularXLimit", &ConfigurableJoint::HighAngularXLimit);
    type.Field("AngularYLimit", &ConfigurableJoint::AngularYLimit);
    type.Field("AngularZLimit", &ConfigurableJoint::AngularZLimit);
}

}  // namespace engine
