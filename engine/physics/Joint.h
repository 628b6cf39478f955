#pragma once
// Joints hold two bodies together at an anchor, with limits on how far they may swing and twist; the
// ragdolls in content use them between their bones. A joint sits on an object with a Rigidbody and
// connects it to ConnectedBody (a path in content), or to the world when that is empty. The rest pose
// is the pose of both bodies when the joint first takes effect; it is kept when bodies switch between
// kinematic and dynamic, so a limb that goes dynamic stays attached where it was bound.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class btTypedConstraint;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Joint : public Component {
  public:
    Rigidbody* ConnectedBody = nullptr;
    Vector3 Anchor{0};           // in this object's local space
    Vector3 Axis{1, 0, 0};       // twist axis, local
    Vector3 SwingAxis{0, 1, 0};  // local
    bool EnableCollision = false;

    ~Joint() override;
    // True while the joint holds its bodies in the world.
    bool IsConnected() const { return m_constraint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Limits in degrees: swing about SwingAxis, swing about the third axis, and twist.
    virtual void GetLimits(float& swing1, float& swing2, float& twistLow, float& twistHigh) const = 0;

  private:
    friend class PhysicsWorld;
    btTypedConstraint* m_constraint = nullptr;
    PhysicsWorld* m_world = nullptr;
    Rigidbody* m_builtBody = nullptr;
    Rigidbody* m_builtConnected = nullptr;
    bool m_wanted = false;
    bool m_queued = false;
    bool m_framesKnown = false;
    bool m_connectionLost = false;  // the connected body was destroyed
    int m_listIndex = -1;
    // Joint frame relative to each object's pose (world-scaled units, rotated frame).
    Vector3 m_posA{0}, m_posB{0};
    Quaternion m_rotA{1, 0, 0, 0}, m_rotB{1, 0, 0, 0};
};

class CharacterJoint : public Joint {
  public:
    float LowTwistLimit = -20;
    float HighTwistLimit = 70;
    float Swing1Limit = 40;
    float Swing2Limit = 40;

  protected:
    void GetLimits(float& s1, float& s2, float& lo, float& hi) const override {
        s1 = Swing1Limit;
        s2 = Swing2Limit;
        lo = LowTwistLimit;
        hi = HighTwistLimit;
    }
};

// Linear motion locked; angular limits about the joint's x (twist), y and z axes.
class ConfigurableJoint : public Joint {
  public:
    float LowAngularXLimit = -45;
    float HighAngularXLimit = 45;
    float AngularYLimit = 45;
    float AngularZLimit = 45;

  protected:
    void GetLimits(float& s1, float& s2, float& lo, float& hi) const override {
        s1 = AngularYLimit;
        s2 = AngularZLimit;
        lo = LowAngularXLimit;
        hi = HighAngularXLimit;
    }
};

}  // namespace engine
