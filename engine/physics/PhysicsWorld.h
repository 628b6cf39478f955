#pragma once
// The physics world: owns the Bullet dynamics world and keeps it in step with the scene. The engine
// calls PhysicsStep once per fixed step (after FixedUpdate); colliders, bodies and joints tell it when
// they come and go; Physics:: queries and the character mover ask it.
//
// One step: apply what changed in the scene (new, switched or reshaped colliders and bodies, moved
// static and kinematic objects, transforms set by code on dynamic bodies), advance Bullet by exactly
// one fixed step, write dynamic bodies' world poses back to their transforms (parents before
// children), then send trigger enter/stay/exit and collision enter/exit to every component of both
// objects. Callbacks go out after the step, so they may destroy objects or add bodies freely.
//
// A collider that leaves the world (deactivated, disabled, destroyed) sends exit to whatever it was
// touching, at once while it is still alive.
//
// Filtering: a 32x32 layer matrix (Bullet group = 1 << layer, mask = the layer's row), ignored
// collider pairs, and the pairing rules: solid pairs need a dynamic body on one side; trigger pairs
// need a body (or a mover) on one side; parts of one body never pair. A body's colliders collide by
// the layer of the body's object (rays test each collider's own). The matrix can come from
// content "Settings/Physics":
//   {"ignore": [[8, 9], ["NoCollision", "*"]], "gravity": [0, -9.81, 0]}
// where each pair names two layers by number or name ("*" is every layer) that do not collide.

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace engine {

class Engine;
class Transform;
class Collider;
class Rigidbody;
class Joint;
class CharacterController;
struct PhysicsProxy;

class PhysicsWorld final : public EngineSystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void PhysicsStep(float fixedDt) override;
    void OnComponentRemoved(Component& c) override;

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask, bool hitTriggers);
    void RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask, bool hitTriggers,
                    std::vector<RaycastHit>& out);

    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB);

    Vector3 GetGravity() const { return m_gravity; }
    void SetGravity(const Vector3& g);

    // Brings the Bullet world up to date with the scene without stepping; queries do it themselves.
    // Transform changes are seen at once; other field changes and destruction once a frame.
    void SyncTransforms();

    size_t ColliderCount() const { return m_colliders.size(); }
    size_t BodyCount() const { return m_bodies.size(); }

    // Called by the components.
    void Want(Collider& c);
    void Leave(Collider& c);
    void Want(Rigidbody& b);
    void Leave(Rigidbody& b);
    void Want(Joint& j);
    void Leave(Joint& j);

    // Whether a Bullet pair may collide or overlap at all (the broadphase asks), and whether a mover's
    // sweep may hit the other side.
    bool ShouldPair(const PhysicsProxy& a, const PhysicsProxy& b) const;
    bool ShouldPairForSweep(const PhysicsProxy& self, const PhysicsProxy& other) const;
    // The collider a contact or ray hit on a Bullet object stands for; child is the compound index.
    static Collider* ColliderOf(const PhysicsProxy& p, int child);

    struct SweepHit {
        float fraction = 1;
        Vector3 point{0};
        Vector3 normal{0};
        Collider* collider = nullptr;
    };
    // Sweeps a mover's capsule between two centre positions against solid geometry, ignoring hits
    // whose surface faces along the motion (already touching, moving away).
    bool SweepCharacter(CharacterController& mover, const Vector3& from, const Vector3& to, SweepHit& hit);
    // The normal of the solid surface straight below a point, within length, as a mover sees it.
    bool SurfaceBelow(CharacterController& mover, const Vector3& from, float length, Vector3& normal);

  private:
    enum class EventType : uint8_t {
        None,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionExit
    };
    struct Contact {
        Collider* a;  // a < b
        Collider* b;
        bool trigger;
        Vector3 point;
        Vector3 normal;       // towards a
        Vector3 relVelocity;  // a's body minus b's
    };
    struct Event {
        EventType type;
        Contact contact;
    };

    void EnsureSettings();
    void Sync();
    void ResolveDirty();
    void ResolveCollider(Collider& c);
    void RebuildBody(Rigidbody& b);
    void BuildJoint(Joint& j);
    void AddOwnObject(Collider& c);
    void PushOwnPose(Collider& c);
    void QueueCollider(Collider& c);
    void QueueBody(Rigidbody& b);
    void QueueJoint(Joint& j);
    void DetachFromBody(Collider& c);
    void RemoveBodyFromBullet(Rigidbody& b);
    void RemoveJointConstraint(Joint& j);
    void RefreshFilter(btCollisionObject* obj, int layer);
    void RefreshAllFilters();
    void WriteBack();
    void CollectContacts();
    void QueueExits(Collider& c);
    void Dispatch();
    void Deliver(const Event& e);
    void SendTo(GameObject& go, EventType type, Collider& self, Collider& other, const Contact& contact,
                bool flip);
    Rigidbody* FindBody(const Collider& c) const;
    bool PairIgnored(const PhysicsProxy& a, const PhysicsProxy& b) const;
    float RayLength(const Vector3& origin, float maxDistance) const;

    Engine& m_engine;
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<btOverlapFilterCallback> m_filter;

    Vector3 m_gravity{0, -9.81f, 0};
    unsigned m_layerMatrix[32];
    bool m_settingsLoaded = false;
    std::set<std::pair<uint64_t, uint64_t>> m_ignoredPairs;  // collider instance ids, smaller first

    std::vector<Collider*> m_colliders;  // wanted
    std::vector<Rigidbody*> m_bodies;    // registered, parents before children
    std::vector<Joint*> m_joints;        // wanted
    std::vector<Collider*> m_dirtyColliders;
    std::vector<Rigidbody*> m_dirtyBodies;
    std::vector<Joint*> m_dirtyJoints;
    bool m_bodyOrderDirty = false;

    std::vector<Contact> m_contacts;      // this step's, sorted
    std::vector<Contact> m_lastContacts;  // the previous step's
    std::vector<Event> m_events;
    std::vector<Transform*> m_walkStack;
    bool m_dispatching = false;
    int m_deferDispatch = 0;
    uint64_t m_syncedChanges = ~0ull;  // Transform::ChangeCount() at the last full look
    uint64_t m_syncedFrame = ~0ull;    // inside Sync: exits wait for the step's (or the query's) dispatch
};

}  // namespace engine
