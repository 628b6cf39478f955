/*
 * Wraps one Bullet rigid body for a scene object and turns the engine's velocity, force and pose
 * calls into Bullet calls. The Bullet body is created with the component, so velocities and forces
 * have somewhere to go before the world has taken the body in. Enabling and disabling only tell
 * the world, which does the adding and removing. Calls that push a body skip kinematic ones and
 * wake dynamic ones, since Bullet does not simulate a sleeping body. Poses are read from Bullet
 * while the body is in its world and from the transform otherwise.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The bool exists only so that its initialiser runs the registration during static initialisation.
// The numbers must match the order of the enum's values.
static const bool s_forceModeNames = [] {
    RegisterEnumNames(typeid(ForceMode),
                      {{"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}});
    return true;
}();

// One shape shared by every caller, so nobody may delete it.
btCollisionShape* EmptyShape() {
    static btEmptyShape shape;
    return &shape;
}

Rigidbody::Rigidbody() {
    // A non-zero mass makes Bullet treat the body as dynamic from the start; the empty shape
    // stands in until there is a real one.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, EmptyShape(), btVector3(1, 1, 1));
    m_body = new btRigidBody(info);
    // Bullet's defaults put slowly rolling balls to sleep; these match what the games expect to see move.
    m_body->setSleepingThresholds(0.1f, 0.1f);
}

Rigidbody::~Rigidbody() {
    // The world must let go first, while the Bullet body still exists. The compound goes last
    // because the body may still point to it as its shape.
    if (m_world) m_world->OnComponentRemoved(*this);
    delete m_body;
    delete m_compound;
}

void Rigidbody::OnEnable() {
    m_world = GetEngine().GetSystem<PhysicsWorld>();
    if (m_world) m_world->Want(*this);
}

void Rigidbody::OnDisable() {
    if (m_world) m_world->Leave(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Only the change from kinematic to dynamic clears the velocities, so a velocity meant for the
    // dynamic body must be set after this call, not before.
    if (IsKinematic && !kinematic) {
        // While kinematic, Bullet tracked the velocity of the scripted motion; none of it carries over.
        m_body->setLinearVelocity(btVector3(0, 0, 0));
        m_body->setAngularVelocity(btVector3(0, 0, 0));
    }
    IsKinematic = kinematic;
}

// Packs the six locks into one comparable number: position Y (2), rotation X (8) and rotation Z
// (32) give 42.
unsigned Rigidbody::FreezeBits() const {
    return unsigned(FreezePositionX) | unsigned(FreezePositionY) << 1 | unsigned(FreezePositionZ) << 2 |
           unsigned(FreezeRotationX) << 3 | unsigned(FreezeRotationY) << 4 | unsigned(FreezeRotationZ) << 5;
}

Vector3 Rigidbody::GetVelocity() const {
    return FromBt(m_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
    // Bullet's axis locks only filter forces and impulses; a set velocity must respect them too.
    m_body->setLinearVelocity(ToBt(v * LinearFactor()));
    // Bullet does not wake a body when its velocity is set. The forced flag also restarts its
    // sleep timer.
    if (!IsKinematic) m_body->activate(true);
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return FromBt(m_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    m_body->setAngularVelocity(ToBt(w * AngularFactor()));
    if (!IsKinematic) m_body->activate(true);
}

Vector3 Rigidbody::LinearFactor() const {
    return Vector3(FreezePositionX ? 0 : 1, FreezePositionY ? 0 : 1, FreezePositionZ ? 0 : 1);
}

Vector3 Rigidbody::AngularFactor() const {
    return Vector3(FreezeRotationX ? 0 : 1, FreezeRotationY ? 0 : 1, FreezeRotationZ ? 0 : 1);
}

// Force and Acceleration add to the total that Bullet integrates in its next step; the other two
// change the velocity at once. With Mass 2 and a value of 10 along x, Force adds 10 to the total
// and Acceleration 20, while Impulse adds 5 to the velocity and VelocityChange 10. The floor of
// 1e-4 keeps the division finite when Mass is zero.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (IsKinematic) return;
    // The locks come from the fields, which may have changed since the body was last built.
    btVector3 f = ToBt(force * LinearFactor());
    // The inverse mass is only known once the body is built; Mass is what content set.
    float invMass = 1.f / std::max(Mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            m_body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            m_body->applyCentralForce(f * std::max(Mass, 1e-4f));
            break;
        case ForceMode::Impulse:
            m_body->setLinearVelocity(m_body->getLinearVelocity() + f * invMass);
            break;
        case ForceMode::VelocityChange:
            m_body->setLinearVelocity(m_body->getLinearVelocity() + f);
            break;
    }
    m_body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    // The locks are applied after the turn into world space, so they freeze world axes, not the
    // object's own.
    AddForce(GetTransform().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (IsKinematic) return;
    btVector3 t = ToBt(torque * AngularFactor());
    switch (mode) {
        case ForceMode::Force:
            m_body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bypasses the inertia by adding one step's worth of velocity directly: 5 with a step
            // of 0.02 adds 0.1 radians per second.
            m_body->setAngularVelocity(m_body->getAngularVelocity() + t * Time::FixedDeltaTime());
            break;
        case ForceMode::Impulse:
            m_body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            m_body->setAngularVelocity(m_body->getAngularVelocity() + t);
            break;
    }
    m_body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (IsKinematic) return;
    // Bullet wants the arm from the centre of mass, not from the object's origin. It adds the
    // torque arm x force: 10 along z at an arm of 1 along x gives -10 about y.
    btVector3 rel = ToBt(worldPoint - WorldCenterOfMass());
    Vector3 lin = force * LinearFactor();
    switch (mode) {
        case ForceMode::Force:
            m_body->applyForce(ToBt(lin), rel);
            break;
        case ForceMode::Acceleration:
            m_body->applyForce(ToBt(lin * std::max(Mass, 1e-4f)), rel);
            break;
        case ForceMode::Impulse:
            m_body->applyImpulse(ToBt(lin), rel);
            break;
        case ForceMode::VelocityChange:
            m_body->applyImpulse(ToBt(lin * std::max(Mass, 1e-4f)), rel);
            break;
    }
    m_body->activate(true);
}

void Rigidbody::MovePosition(const Vector3& worldPosition) {
    if (!IsKinematic) {
        GetTransform().SetPosition(worldPosition);  // the world sees the move and places the body
        return;
    }
    // Kept for the world to use in its step; a later call before then replaces the target.
    // Position and rotation have separate flags, so either can be given alone.
    m_hasMovePosition = true;
    m_movePosition = worldPosition;
}

void Rigidbody::MoveRotation(const Quaternion& worldRotation) {
    if (!IsKinematic) {
        GetTransform().SetRotation(worldRotation);
        return;
    }
    m_hasMoveRotation = true;
    m_moveRotation = glm::normalize(worldRotation);
}

void Rigidbody::Sleep() {
    if (IsKinematic) return;
    // Without this the old motion would resume when the body is next woken.
    m_body->setLinearVelocity(btVector3(0, 0, 0));
    m_body->setAngularVelocity(btVector3(0, 0, 0));
    m_body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!IsKinematic) m_body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return m_body->getActivationState() == ISLAND_SLEEPING;
}

Vector3 Rigidbody::Position() const {
    if (!m_inWorld) return GetTransform().Position();
    const btTransform& w = m_body->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off. With an offset of
    // (0, 1, 0) and the body at (5, 3, 0), the object is at (5, 2, 0) unrotated, and at (6, 3, 0)
    // after a quarter turn about z.
    return FromBt(w.getOrigin()) - FromBt(w.getRotation()) * m_com;
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (!m_inWorld) return GetTransform().TransformPoint(m_com);
    return FromBt(m_body->getWorldTransform().getOrigin());
}

ENGINE_REGISTER_TYPE(Rigidbody, void, "Rigidbody") {
    type.Field("Mass", &Rigidbody::Mass, FieldRange::Size());
    type.Field("IsKinematic", &Rigidbody::IsKinematic);
    type.Field("UseGravity", &Rigidbody::UseGravity);
    type.Field("Drag", &Rigidbody::Drag);
    type.Field("AngularDrag", &Rigidbody::AngularDrag);
    type.Field("FreezePositionX", &Rigidbody::FreezePositionX);
    type.Field("FreezePositionY", &Rigidbody::FreezePositionY);
    type.Field("FreezePositionZ", &Rigidbody::FreezePositionZ);
    type.Field("FreezeRotationX", &Rigidbody::FreezeRotationX);
    type.Field("FreezeRotationY", &Rigidbody::FreezeRotationY);
    type.Field("FreezeRotationZ", &Rigidbody::FreezeRotationZ);
    type.Operation("Sleep", &Rigidbody::Sleep);
    type.Operation("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace engine
