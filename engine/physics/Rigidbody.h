#pragma once
// A rigid body: makes its object (and the colliders on it and below it that have no body of their own)
// move under physics. Dynamic bodies are moved by gravity, forces and contacts, and the world writes
// their world pose back to the transform after each step; kinematic bodies follow their transform
// (code, tweens, animation) and push dynamic bodies aside. Content adds them; game code switches
// IsKinematic (ragdolls), sets velocities and adds forces.
//
// Fields may be written directly at run time; the world applies them before its next step. Velocity
// and forces take effect at once, even before the body has joined the world.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsProxy.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // like Force, ignoring mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, ignoring mass
};

class Rigidbody : public Component {
  public:
    float Mass = 1;
    bool IsKinematic = false;
    bool UseGravity = true;
    float Drag = 0;  // per second, as a fraction of the velocity
    float AngularDrag = 0.05f;
    bool FreezePositionX = false, FreezePositionY = false, FreezePositionZ = false;
    bool FreezeRotationX = false, FreezeRotationY = false, FreezeRotationZ = false;

    Rigidbody();
    ~Rigidbody() override;

    // Switching to dynamic starts the body at rest from its current pose; forces added after the
    // switch, in the same frame, apply.
    void SetKinematic(bool kinematic);
    bool GetKinematic() const { return IsKinematic; }
    void SetUseGravity(bool use) { UseGravity = use; }

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second about world axes.
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    float Speed() const { return glm::length(GetVelocity()); }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);

    // Moves the body to a pose during the next step: a kinematic body sweeps there, pushing what is in
    // the way; a dynamic body is placed there.
    void MovePosition(const Vector3& worldPosition);
    void MoveRotation(const Quaternion& worldRotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The object's position as the body sees it, and the centre of mass in world space.
    Vector3 Position() const;
    Vector3 WorldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Joint;

    btRigidBody* m_body = nullptr;  // owned, exists for the component's whole life
    btCompoundShape* m_compound = nullptr;
    PhysicsProxy m_proxy;
    PhysicsWorld* m_world = nullptr;
    std::vector<Collider*> m_colliders;  // solid colliders that make up the shape, by child index
    bool m_usesCompound = false;
    Vector3 m_com{0};           // centre of mass relative to the object, in its rotated frame
    bool m_wanted = false;      // active and enabled
    bool m_registered = false;  // in the world's list of bodies
    bool m_inWorld = false;     // in the Bullet world
    bool m_queued = false;
    bool m_rebuild = false;
    int m_listIndex = -1;
    int m_depth = 0;
    int m_layer = 0;
    uint32_t m_version = 0;
    Vector3 m_preStepVelocity{0};

    // What the Bullet body was last built with.
    bool m_builtKinematic = false;
    bool m_builtGravity = true;
    float m_builtMass = 0, m_builtDrag = -1, m_builtAngularDrag = -1;
    unsigned m_builtFreeze = 0;
    unsigned FreezeBits() const;
    Vector3 LinearFactor() const;  // 0 on frozen axes
    Vector3 AngularFactor() const;

    bool m_hasMovePosition = false, m_hasMoveRotation = false;
    Vector3 m_movePosition{0};
    Quaternion m_moveRotation{1, 0, 0, 0};
};

}  // namespace engine
