#pragma once
// Colliders: the shapes scene objects collide with, overlap as triggers and are hit by rays. Content
// and levels add them; PhysicsWorld keeps each one in the Bullet world while it is active and enabled.
//
// A solid collider moves with the nearest enabled Rigidbody on its own object or an ancestor and
// becomes part of that body's shape; without one it is static. A trigger never collides: it reports
// overlaps with anything that has a body (a Rigidbody of either kind, or a CharacterController).
// Shapes follow the object's lossy scale. Fields may be changed at run time; the world notices the
// change before its next step or query.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsProxy.h"

class btCollisionShape;
class btCollisionObject;
class btTriangleIndexVertexArray;

namespace engine {

class Rigidbody;
class PhysicsWorld;

// What collision callbacks receive: the other side and the first contact, seen from the receiver.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's own object
    Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
    Collider* thisCollider = nullptr;  // the receiver's collider in this contact
    Vector3 point{0};
    Vector3 normal{0};            // points from the other collider towards the receiver
    Vector3 relativeVelocity{0};  // receiver's body velocity minus the other's, just before the contact
    Transform& GetTransform() const { return gameObject->GetTransform(); }
};

class Collider : public Component {
  public:
    bool IsTrigger = false;
    Vector3 Center{0};  // in the object's local space

    Collider() = default;
    ~Collider() override;

    // The body this collider moves with, or null while it is static (or not in the world).
    Rigidbody* GetAttachedRigidbody() const { return m_attached; }
    bool IsInWorld() const { return m_mode != Mode::Out; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // A new Bullet shape around the collider's centre, for the object's lossy scale; onBody when it
    // becomes part of a rigid body's shape (which must be convex).
    virtual btCollisionShape* CreateShape(const Vector3& scale, bool onBody) = 0;
    // The shape fields, so that changes made by game code are noticed.
    virtual std::array<float, 4> ShapeParams() const = 0;
    // Rough volume at the given scale, to weigh a body's centre of mass.
    virtual float Volume(const Vector3& scale) const = 0;
    virtual bool IsCharacter() const { return false; }
    // Frees the Bullet shape; subclasses whose shapes borrow their data call it before that data goes.
    void ReleaseShape();
    // Takes the collider out of the world for good, for destructors of subclasses that own shape data.
    void LeaveWorld();

  private:
    friend class PhysicsWorld;
    friend class CharacterController;
    enum class Mode : uint8_t { Out, Own, Compound };

    btCollisionShape* m_shape = nullptr;    // owned
    btCollisionObject* m_object = nullptr;  // owned; in the world when the collider has its own object
    PhysicsProxy m_proxy;
    PhysicsWorld* m_world = nullptr;
    Rigidbody* m_attached = nullptr;
    Mode m_mode = Mode::Out;
    bool m_wanted = false;  // active and enabled, so it belongs in the world
    bool m_queued = false;  // waiting in the world's list of colliders to (re)build
    bool m_builtTrigger = false;
    bool m_builtOnBody = false;
    int m_listIndex = -1;   // in the world's list of wanted colliders
    int m_childIndex = -1;  // in the attached body's list, when part of its shape
    int m_layer = 0;
    int m_ignoreCount = 0;   // ignored pairs this collider takes part in
    uint32_t m_version = 0;  // transform version the world last saw
    Vector3 m_builtScale{0};
    Vector3 m_builtCenter{0};
    const Transform* m_builtParent = nullptr;
    std::array<float, 4> m_builtParams{};
    // Pose relative to the attached body's object, when part of the body's shape.
    Vector3 m_localPos{0};
    Quaternion m_localRot{1, 0, 0, 0};
};

class BoxCollider : public Collider {
  public:
    Vector3 Size{1, 1, 1};

  protected:
    btCollisionShape* CreateShape(const Vector3& scale, bool onBody) override;
    std::array<float, 4> ShapeParams() const override { return {Size.x, Size.y, Size.z, 0}; }
    float Volume(const Vector3& scale) const override;
};

class SphereCollider : public Collider {
  public:
    float Radius = 0.5f;

  protected:
    btCollisionShape* CreateShape(const Vector3& scale, bool onBody) override;
    std::array<float, 4> ShapeParams() const override { return {Radius, 0, 0, 0}; }
    float Volume(const Vector3& scale) const override;
};

// Height includes both caps; Direction is the local axis it lies along (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
  public:
    float Radius = 0.5f;
    float Height = 2;
    int Direction = 1;

  protected:
    btCollisionShape* CreateShape(const Vector3& scale, bool onBody) override;
    std::array<float, 4> ShapeParams() const override { return {Radius, Height, float(Direction), 0}; }
    float Volume(const Vector3& scale) const override;
};

// A triangle mesh from content: Vertices in local space and Indices, three per triangle. A concave
// mesh only suits static geometry; on a body (or with Convex set) the mesh's convex hull is used.
class MeshCollider : public Collider {
  public:
    std::vector<Vector3> Vertices;
    std::vector<int> Indices;
    bool Convex = false;

    ~MeshCollider() override;

  protected:
    btCollisionShape* CreateShape(const Vector3& scale, bool onBody) override;
    std::array<float, 4> ShapeParams() const override {
        return {float(Vertices.size()), float(Indices.size()), Convex ? 1.f : 0.f, 0};
    }
    float Volume(const Vector3& scale) const override;

  private:
    std::vector<float> m_scaledVertices;  // what the triangle mesh shape reads
    std::vector<int> m_meshIndices;
    btTriangleIndexVertexArray* m_mesh = nullptr;
};

}  // namespace engine
