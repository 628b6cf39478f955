/*
 * Keeps a Bullet dynamics world in step with the scene and turns its contacts into component
 * callbacks. Want lists or queues a component and Leave takes it out again; Sync looks for changed
 * fields, transforms and layers, and ResolveDirty then rebuilds colliders, bodies and joints in
 * that order. PhysicsStep runs Sync, the simulation, WriteBack, CollectContacts and Dispatch,
 * while Raycast and RaycastAll bring the world up to date first. Bullet objects lead back to their
 * components through the PhysicsProxy in their user pointer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(PhysicsWorld, 200);

namespace {

// The user pointer is untyped, so this cast relies on AddOwnObject and RebuildBody storing a
// PhysicsProxy there before an object enters the world. A null object or an unset pointer gives
// null.
const PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsProxy*>(o->getUserPointer()) : nullptr;
}

// Keeps the shift 1u << layer and the index into m_layerMatrix in range: 40 becomes 31 and -1
// becomes 0.
int ClampLayer(int layer) {
    return std::clamp(layer, 0, 31);
}

// Bullet damps by (1 - d)^dt; this keeps the usual meaning of drag, v' = v * (1 - drag * dt) for small dt.
float DragToDamping(float drag) {
    // Solving (1 - d)^dt = e^(-drag * dt) for d gives this. A drag of 1 becomes about 0.632, and a
    // 0.02 s step then multiplies the speed by 0.368^0.02, about 0.98. Negative drag counts as
    // zero.
    return std::clamp(1.f - std::exp(-std::max(drag, 0.f)), 0.f, 1.f);
}

// Compares the squared distance, so points less than 0.0001 units apart count as the same.
bool NearlySame(const Vector3& a, const Vector3& b) {
    return glm::dot(a - b, a - b) < 1e-8f;
}
// The absolute value is needed because q and -q are the same rotation. The dot product is the
// cosine of half the angle between the two, so the tolerance is about 0.16 degrees.
bool NearlySame(const Quaternion& a, const Quaternion& b) {
    return std::fabs(glm::dot(a, b)) > 1 - 1e-6f;
}

// Decides whether Bullet may keep a broadphase pair. The layer bits must agree in both directions
// before the costlier ShouldPair rules are asked. Bullet remembers the answer with the pair, so a
// rule that changes later takes effect through RefreshFilter.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const PhysicsProxy* a = ProxyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsProxy* b = ProxyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        // Objects without a proxy are judged by their layer bits alone.
        if (!a || !b) return true;
        return world.ShouldPair(*a, *b);
    }
    const PhysicsWorld& world;
};

constexpr int kContactPoolSize = 1024;

}  // namespace

// Finds the collider behind a Bullet hit. An object of a collider's own names it directly; for a
// body, child indexes the compound shape, whose children RebuildBody adds in the order of
// m_colliders. When the body uses its one collider's shape directly, child is no index into the
// list (it may be -1), so the first entry is the answer. Null means that the hit cannot be matched
// to a collider.
Collider* PhysicsWorld::ColliderOf(const PhysicsProxy& p, int child) {
    if (p.collider) return p.collider;
    if (!p.body) return nullptr;
    const auto& list = p.body->m_colliders;
    if (list.empty()) return nullptr;
    if (!p.body->m_usesCompound) return list[0];
    return child >= 0 && child < int(list.size()) ? list[child] : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : m_engine(engine) {
    // Bullet's pools start at 4096 contact manifolds and as many pair algorithms (4 MiB, all of it
    // touched up front); our scenes keep a few hundred contacts at most, and past the pool Bullet
    // allocates.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    // Built in this order because the dispatcher takes the configuration and the world takes all
    // four by raw pointer, so they have to outlive it.
    m_config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_config.get());
    m_world->setGravity(ToBt(m_gravity));
    // Static objects' boxes are refreshed when they move, not every step.
    m_world->setForceUpdateAllAabbs(false);
    m_filter = std::make_unique<PairFilter>(*this);
    m_world->getPairCache()->setOverlapFilterCallback(m_filter.get());
    // At the start each layer meets every other one; the settings file and IgnoreLayerCollision
    // clear bits from here.
    std::fill(std::begin(m_layerMatrix), std::end(m_layerMatrix), 0xffffffffu);
    m_colliders.reserve(512);
    m_bodies.reserve(256);
    m_dirtyColliders.reserve(256);
    m_dirtyBodies.reserve(128);
    m_contacts.reserve(512);
    m_lastContacts.reserve(512);
    m_events.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the world goes; whatever is left must not see a dead world.
    for (int i = m_world->getNumConstraints() - 1; i >= 0; --i)
        m_world->removeConstraint(m_world->getConstraint(i));
    // The loop above has already taken the constraints out of Bullet, so they can be freed.
    // Clearing m_world keeps a joint that is destroyed later from calling back into this object.
    for (Joint* j : m_joints) {
        delete j->m_constraint;
        j->m_constraint = nullptr;
        j->m_world = nullptr;
    }
    auto& objects = m_world->getCollisionObjectArray();
    // Walking from the end keeps the index valid while removals shrink the array. The objects are
    // only taken out here, not freed.
    for (int i = objects.size() - 1; i >= 0; --i) m_world->removeCollisionObject(objects[i]);
    for (Collider* c : m_colliders) c->m_world = nullptr;
    for (Rigidbody* b : m_bodies) b->m_world = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Registration.

void PhysicsWorld::Want(Collider& c) {
    // Wanting a collider twice must not list it twice, since m_listIndex holds a single slot.
    // Nothing enters Bullet yet: the collider waits in the queue until ResolveDirty has a body or
    // an object of its own for it.
    if (c.m_wanted) return;
    c.m_wanted = true;
    c.m_world = this;
    c.m_listIndex = int(m_colliders.size());
    m_colliders.push_back(&c);
    QueueCollider(c);
}

// Takes a collider out of the list, out of Bullet and out of its contacts at once, without waiting
// for the next Sync. It may still stand in the dirty queue afterwards, where ResolveDirty passes
// over it because m_wanted is false.
void PhysicsWorld::Leave(Collider& c) {
    if (!c.m_wanted) return;
    c.m_wanted = false;
    // Removal in constant time: the last collider fills the gap and learns its new slot. With
    // slots [A, B, C], removing A leaves [C, B] and C gets index 0. When c is itself the last one
    // this assigns it to itself, which is why its own index is reset only afterwards.
    Collider* last = m_colliders.back();
    m_colliders[c.m_listIndex] = last;
    last->m_listIndex = c.m_listIndex;
    m_colliders.pop_back();
    c.m_listIndex = -1;
    if (c.m_mode == Collider::Mode::Own)
        m_world->removeCollisionObject(c.m_object);
    else if (c.m_mode == Collider::Mode::Compound)
        DetachFromBody(c);
    c.m_mode = Collider::Mode::Out;
    c.m_attached = nullptr;
    QueueExits(c);
    // The exits go out right away, so that they are delivered while the collider still exists.
    // During a running Dispatch the outer loop picks them up instead, and during Sync they wait,
    // because callbacks could change the lists being walked.
    if (!m_dispatching && m_deferDispatch == 0) Dispatch();
}

void PhysicsWorld::Want(Rigidbody& b) {
    // Unlike a collider, a body joins m_bodies only when ResolveDirty registers it, so that it can
    // claim its colliders in the same pass.
    if (b.m_wanted) return;
    b.m_wanted = true;
    b.m_world = this;
    QueueBody(b);
}

void PhysicsWorld::Leave(Rigidbody& b) {
    if (!b.m_wanted) return;
    b.m_wanted = false;
    // A body that is still waiting in the queue has no colliders and no place in m_bodies.
    // ResolveDirty skips it there because it is no longer wanted.
    if (!b.m_registered) return;
    RemoveBodyFromBullet(b);
    // Erasing in place rather than swapping with the last keeps parents before children, the order
    // WriteBack needs.
    m_bodies.erase(std::find(m_bodies.begin(), m_bodies.end(), &b));
    b.m_registered = false;
    // Its colliders stay where they are, as static ones or parts of a body above.
    for (Collider* c : b.m_colliders) {
        c->m_mode = Collider::Mode::Out;
        c->m_attached = nullptr;
        c->m_childIndex = -1;
        QueueCollider(*c);
    }
    b.m_colliders.clear();
    // Triggers attached to this body have Bullet objects of their own and are not in
    // b.m_colliders. Their proxies point at the body too, so they are cleared here and queued to
    // look for another one.
    for (Collider* c : m_colliders) {
        if (c->m_attached != &b) continue;
        c->m_attached = nullptr;
        c->m_proxy.body = nullptr;
        QueueCollider(*c);
    }
}

void PhysicsWorld::Want(Joint& j) {
    // The joint is listed at once, but its constraint is made in BuildJoint, when the bodies it
    // needs are in Bullet.
    if (j.m_wanted) return;
    j.m_wanted = true;
    j.m_world = this;
    m_joints.push_back(&j);
    QueueJoint(j);
}

// Removes the constraint but leaves m_framesKnown alone, so a joint that is enabled again returns
// to its first rest pose.
void PhysicsWorld::Leave(Joint& j) {
    if (!j.m_wanted) return;
    j.m_wanted = false;
    RemoveJointConstraint(j);
    std::erase(m_joints, &j);
}

// The last call for a component that is about to be freed: after it, the world's lists and queues
// must hold no pointer to it. Leave does the ordinary removal and may still send exits; what
// follows clears the places that Leave does not touch.
void PhysicsWorld::OnComponentRemoved(Component& comp) {
    if (auto* c = ComponentCast<Collider>(&comp)) {
        Leave(*c);
        // The entry is set to null instead of erased, because ResolveDirty may be walking the
        // queue by index. Its loops skip null entries.
        if (c->m_queued)
            std::replace(m_dirtyColliders.begin(), m_dirtyColliders.end(), c, (Collider*)nullptr);
        c->m_queued = false;
        // Ignored pairs outlive disabling, so they are dropped here and not in Leave. The count
        // saves scanning the set for a collider without such pairs.
        if (c->m_ignoreCount > 0) {
            uint64_t id = c->GetInstanceID();
            std::erase_if(m_ignoredPairs, [id](const auto& p) { return p.first == id || p.second == id; });
            c->m_ignoreCount = 0;
        }
        // Events still waiting hold raw collider pointers. They are cancelled in place, exits
        // included, because Dispatch may be in the middle of this list and checks the type before
        // each delivery.
        for (Event& e : m_events)
            if (e.contact.a == c || e.contact.b == c) e.type = EventType::None;
        std::erase_if(m_lastContacts, [c](const Contact& k) { return k.a == c || k.b == c; });
    } else if (auto* b = ComponentCast<Rigidbody>(&comp)) {
        Leave(*b);
        if (b->m_queued) std::replace(m_dirtyBodies.begin(), m_dirtyBodies.end(), b, (Rigidbody*)nullptr);
        b->m_queued = false;
        // A null ConnectedBody normally means a joint held to the world. The flag tells that apart
        // from a lost body, so BuildJoint does not pin the limb to a point in space.
        for (Joint* j : m_joints) {
            if (j->ConnectedBody != b) continue;
            RemoveJointConstraint(*j);
            j->ConnectedBody = nullptr;
            j->m_connectionLost = true;
        }
    } else if (auto* j = ComponentCast<Joint>(&comp)) {
        Leave(*j);
        if (j->m_queued) std::replace(m_dirtyJoints.begin(), m_dirtyJoints.end(), j, (Joint*)nullptr);
        j->m_queued = false;
    }
}

// The flag keeps a collider from standing in the queue twice, however many changes are noticed
// before the next ResolveDirty.
void PhysicsWorld::QueueCollider(Collider& c) {
    if (c.m_queued) return;
    c.m_queued = true;
    m_dirtyColliders.push_back(&c);
}

// m_rebuild is set even when the body is queued already, since RebuildBody is what clears it.
void PhysicsWorld::QueueBody(Rigidbody& b) {
    b.m_rebuild = true;
    if (b.m_queued) return;
    b.m_queued = true;
    m_dirtyBodies.push_back(&b);
}

void PhysicsWorld::QueueJoint(Joint& j) {
    if (j.m_queued) return;
    j.m_queued = true;
    m_dirtyJoints.push_back(&j);
}

// ---------------------------------------------------------------------------------------------
// Settings and filtering.

void PhysicsWorld::EnsureSettings() {
    // Loading waits until the first Sync or layer call. The flag is set before reading, so a
    // missing file is looked for once and not at every step.
    if (m_settingsLoaded) return;
    m_settingsLoaded = true;
    const std::string path = "Settings/Physics";
    Content& content = m_engine.GetContent();
    auto doc = content.LoadJson(path);
    if (!doc) return;
    if (!doc->is_object()) content.Fail(path, {}, "the physics settings must be an object");
    if (doc->contains("gravity")) {
        const auto& g = (*doc)["gravity"];
        if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
            content.Fail(path, {"gravity"}, "gravity must be [x, y, z]");
        SetGravity(Vector3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>()));
    }
    if (!doc->contains("ignore")) return;
    const auto& list = (*doc)["ignore"];
    if (!list.is_array()) content.Fail(path, {"ignore"}, "ignore must be a list of [layer, layer] pairs");
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& pair = list[i];
        if (!pair.is_array() || pair.size() != 2)
            content.Fail(path, {"ignore", std::to_string(i)}, "each entry must be [layer, layer]");
        // A layer by number or name; -1 stands for every layer.
        int layers[2];
        for (int k = 0; k < 2; ++k) {
            const auto& v = pair[k];
            std::vector<std::string> at{"ignore", std::to_string(i), std::to_string(k)};
            if (v.is_number_integer()) {
                layers[k] = v.get<int>();
                if (layers[k] < 0 || layers[k] > 31) content.Fail(path, at, "a layer number is 0 to 31");
            } else if (v.is_string() && v.get<std::string>() == "*") {
                // Marks a wildcard that the loops below expand to all 32 layers.
                layers[k] = -1;
            } else if (v.is_string()) {
                layers[k] = Layers::NameToLayer(v.get<std::string>());
                if (layers[k] < 0)
                    content.Fail(path, at, "no layer is named \"" + v.get<std::string>() + "\"");
            } else {
                content.Fail(path, at, "a layer is a number or a name");
            }
        }
        // Both directions are cleared so that the matrix stays symmetric. The pair [3, 5] clears
        // bit 5 of row 3 and bit 3 of row 5; [8, "*"] empties row 8 and clears bit 8 in every row.
        for (int a = 0; a < 32; ++a) {
            if (layers[0] >= 0 && a != layers[0]) continue;
            for (int b = 0; b < 32; ++b) {
                if (layers[1] >= 0 && b != layers[1]) continue;
                m_layerMatrix[a] &= ~(1u << b);
                m_layerMatrix[b] &= ~(1u << a);
            }
        }
    }
    RefreshAllFilters();
}

// The pairing rules beyond layers. Parts of one body never meet each other. A trigger needs a body
// or a character on at least one side, and two solids need a dynamic one, so a kinematic platform
// and a static wall make no pair. A character is not dynamic either: it meets walls through
// SweepCharacter, while triggers still notice it because hasBody is set.
bool PhysicsWorld::ShouldPair(const PhysicsProxy& a, const PhysicsProxy& b) const {
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) {
        if (!a.hasBody && !b.hasBody) return false;
    } else if (!a.dynamic && !b.dynamic) {
        return false;
    }
    // Asked last and only when some pair is ignored, since it may walk the colliders of two
    // bodies.
    if (!m_ignoredPairs.empty() && PairIgnored(a, b)) return false;
    return true;
}

// Views each proxy as a range of colliders, either its single one or the body's list, and looks
// for an ignored pair across the two ranges. Nothing is copied: for a single collider the range is
// the proxy's own pointer field.
bool PhysicsWorld::PairIgnored(const PhysicsProxy& a, const PhysicsProxy& b) const {
    // A body with several colliders is one Bullet object: one ignored pair among them keeps it apart.
    auto span = [](const PhysicsProxy& p, Collider* const*& begin, Collider* const*& end) {
        if (p.collider) {
            begin = &p.collider;
            end = begin + 1;
        } else if (p.body) {
            begin = p.body->m_colliders.data();
            end = begin + p.body->m_colliders.size();
        } else {
            begin = end = nullptr;
        }
    };
    using Iter = Collider* const*;
    Iter a0, a1, b0, b1;
    span(a, a0, a1);
    span(b, b0, b1);
    for (auto* i = a0; i != a1; ++i) {
        // A zero count means that this collider is in no ignored pair, which spares a set lookup
        // for each partner.
        if ((*i)->m_ignoreCount == 0) continue;
        for (auto* j = b0; j != b1; ++j) {
            if ((*j)->m_ignoreCount == 0) continue;
            uint64_t x = (*i)->GetInstanceID(), y = (*j)->GetInstanceID();
            // Keys hold the smaller id first, as IgnoreCollision stores them, so the order of the
            // two colliders does not matter.
            if (m_ignoredPairs.count({std::min(x, y), std::max(x, y)})) return true;
        }
    }
    return false;
}

// Applies a new layer or changed pairing rules to an object already in Bullet. Without a
// broadphase handle the object is not in the world, and it gets its filters when it is added.
void PhysicsWorld::RefreshFilter(btCollisionObject* obj, int layer) {
    btBroadphaseProxy* handle = obj ? obj->getBroadphaseHandle() : nullptr;
    if (!handle) return;
    layer = ClampLayer(layer);
    // Written before the refresh, because Bullet copies group and mask from the old proxy into the
    // new one.
    handle->m_collisionFilterGroup = int(1u << layer);
    handle->m_collisionFilterMask = int(m_layerMatrix[layer]);
    // A new proxy drops the pairs made under the old rules and finds the ones the new rules allow.
    m_world->refreshBroadphaseProxy(obj);
}

void PhysicsWorld::RefreshAllFilters() {
    // Colliders that are part of a body have no object to refresh; the body's object, handled
    // below, filters for them with the body's layer.
    for (Collider* c : m_colliders)
        if (c->m_mode == Collider::Mode::Own) RefreshFilter(c->m_object, c->m_layer);
    for (Rigidbody* b : m_bodies)
        if (b->m_inWorld) RefreshFilter(b->m_body, b->m_layer);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // A collider cannot be paired with itself, and its count would otherwise rise twice for one
    // key.
    if (&a == &b) return;
    uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
    std::pair<uint64_t, uint64_t> key{std::min(x, y), std::max(x, y)};
    if (ignore) {
        // The counts change only when the set does, so ignoring a pair twice and restoring it once
        // leaves both back where they were.
        if (!m_ignoredPairs.insert(key).second) return;
        ++a.m_ignoreCount;
        ++b.m_ignoreCount;
    } else {
        if (!m_ignoredPairs.erase(key)) return;
        --a.m_ignoreCount;
        --b.m_ignoreCount;
    }
    // The set alone does not touch pairs that Bullet has already made, so both sides are
    // refreshed. A collider that is part of a body refreshes the whole body; one outside Bullet
    // needs nothing now, as it is filtered on arrival.
    for (Collider* c : {&a, &b}) {
        if (c->m_mode == Collider::Mode::Own)
            RefreshFilter(c->m_object, c->m_layer);
        else if (c->m_mode == Collider::Mode::Compound && c->m_attached->m_inWorld)
            RefreshFilter(c->m_attached->m_body, c->m_attached->m_layer);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
    // Answers from the set alone, so the result is the same while either collider is disabled.
    return m_ignoredPairs.count({std::min(x, y), std::max(x, y)}) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The settings file has to be read first: loaded later, its ignore list could undo what this
    // call sets.
    EnsureSettings();
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    if (ignore) {
        m_layerMatrix[layerA] &= ~(1u << layerB);
        m_layerMatrix[layerB] &= ~(1u << layerA);
    } else {
        m_layerMatrix[layerA] |= 1u << layerB;
        m_layerMatrix[layerB] |= 1u << layerA;
    }
    RefreshAllFilters();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) {
    EnsureSettings();
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    // One row is enough to look at, since each change writes both directions.
    return !(m_layerMatrix[layerA] & (1u << layerB));
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    // Kept here as well, because RebuildBody gives it to a body again after adding it to Bullet.
    m_gravity = g;
    m_world->setGravity(ToBt(g));
}

// ---------------------------------------------------------------------------------------------
// Keeping Bullet in step with the scene.

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    // Starts at the collider's own object and climbs, so the nearest body wins. Bodies not yet
    // registered are passed over, which is why ResolveDirty registers new bodies before it
    // resolves colliders.
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
        auto* b = t->GetGameObject().GetComponent<Rigidbody>();
        if (b && b->m_registered && b->m_wanted) return b;
    }
    return nullptr;
}

void PhysicsWorld::SyncTransforms() {
    // Looking at every collider costs more than a ray: skip it while nothing can have changed. Field
    // changes and destruction are looked for once a frame and at every step.
    bool idle = Transform::ChangeCount() == m_syncedChanges &&
                m_engine.GetClock().frameCount == m_syncedFrame && m_dirtyColliders.empty() &&
                m_dirtyBodies.empty() && m_dirtyJoints.empty();
    if (!idle) Sync();
    // Sync holds back the exits of colliders it finds destroyed. They go out here, so a query can
    // run callbacks before it returns.
    if (!m_dispatching && !m_events.empty()) Dispatch();
}

void PhysicsWorld::Sync() {
    EnsureSettings();
    // Keeps Leave from dispatching while the loops below walk m_colliders and m_bodies, because a
    // callback may add or remove entries.
    ++m_deferDispatch;
    // Notice what game code changed on colliders since the last look.
    for (size_t i = 0; i < m_colliders.size();) {
        Collider& c = *m_colliders[i];
        if (c.IsDestroyed()) {
            Leave(c);  // the last collider moves into slot i
            continue;
        }
        ++i;
        // A queued collider is rebuilt as a whole in ResolveDirty, so looking for single changes
        // is wasted on it.
        if (c.m_queued) continue;
        if (c.IsTrigger != c.m_builtTrigger || c.Center != c.m_builtCenter ||
            c.ShapeParams() != c.m_builtParams) {
            QueueCollider(c);
            continue;
        }
        Transform& t = c.GetTransform();
        int layer = c.GetGameObject().GetLayer();
        // The version is a cheap first test. It also changes when a parent moves, so the cases
        // below have to find out what really happened.
        if (t.Version() != c.m_version) {
            // Re-parented (it may belong to another body now) or rescaled: build it again.
            if (t.Parent() != c.m_builtParent || t.LossyScale() != c.m_builtScale) {
                QueueCollider(c);
                continue;
            }
            if (c.m_mode == Collider::Mode::Own) {
                // Same parent and scale, so the existing shape still fits and only the pose is
                // passed on.
                PushOwnPose(c);
            } else if (c.m_mode == Collider::Mode::Compound) {
                // Only a collider below its body's object can move within the body.
                Rigidbody& b = *c.m_attached;
                // A moving body carries its colliders along and changes their versions too.
                // Comparing the pose relative to the body tells that apart from a real move within
                // it: a child that stays at (0, 1, 0) in the body's frame needs no rebuild
                // wherever the body goes.
                if (&c.GetGameObject() != &b.GetGameObject() && !b.m_queued) {
                    Transform& bt = b.GetTransform();
                    Quaternion inv = glm::inverse(bt.Rotation());
                    Vector3 lp = inv * (t.TransformPoint(c.Center) - bt.Position());
                    Quaternion lr = inv * t.Rotation();
                    if (!NearlySame(lp, c.m_localPos) || !NearlySame(lr, c.m_localRot)) QueueBody(b);
                }
                // Read for its effect on the transform, not for the matrix: once it is up to date,
                // the next change raises the version again.
                t.LocalToWorldMatrix();
                c.m_version = t.Version();
            }
        }
        // A layer change needs no new shape, only new filters. For a collider within a body just
        // the number is noted, for ray masks look at the object's layer and contacts go by the
        // body's.
        if (layer != c.m_layer) {
            c.m_layer = layer;
            if (c.m_mode == Collider::Mode::Own) RefreshFilter(c.m_object, layer);
        }
    }
    for (size_t i = 0; i < m_bodies.size();) {
        Rigidbody& b = *m_bodies[i];
        if (b.IsDestroyed()) {
            Leave(b);
            continue;
        }
        ++i;
        // Switching between kinematic and dynamic needs a full rebuild, which also takes the layer
        // along, so the rest is skipped.
        if (b.IsKinematic != b.m_builtKinematic) {
            QueueBody(b);
            continue;
        }
        if (b.Mass != b.m_builtMass || b.Drag != b.m_builtDrag || b.AngularDrag != b.m_builtAngularDrag ||
            b.UseGravity != b.m_builtGravity || b.FreezeBits() != b.m_builtFreeze)
            QueueBody(b);
        int layer = b.GetGameObject().GetLayer();
        if (layer != b.m_layer) {
            b.m_layer = layer;
            RefreshFilter(b.m_body, layer);
        }
    }
    // Has to come before the poses are pushed: it puts new and rebuilt bodies into Bullet, and the
    // loop below passes over those that are not in it.
    ResolveDirty();

    for (Rigidbody* bp : m_bodies) {
        Rigidbody& b = *bp;
        if (!b.m_inWorld) continue;
        btRigidBody* rb = b.m_body;
        Transform& t = b.GetTransform();
        bool moveOrder = b.m_hasMovePosition || b.m_hasMoveRotation;
        // A version that differs from the stored one means that something other than WriteBack
        // moved the object. A pending move order stands for a new pose even though the transform
        // has not changed yet.
        if (moveOrder || t.Version() != b.m_version) {
            Vector3 p = b.m_hasMovePosition ? b.m_movePosition : t.Position();
            Quaternion q = b.m_hasMoveRotation ? b.m_moveRotation : t.Rotation();
            // Bullet places a body by its centre of mass, not by the object's origin. With p = (2,
            // 0, 0), m_com = (0, 1, 0) and a quarter turn about z, q * m_com is (-1, 0, 0) and the
            // body goes to (1, 0, 0).
            btTransform w = ToBt(q, p + q * b.m_com);
            rb->setWorldTransform(w);
            // A kinematic body keeps its old interpolation pose on purpose: Bullet takes its
            // velocity from the distance between the two, and with it pushes what it touches.
            if (!b.m_builtKinematic) {
                // Placed by code: a teleport, keeping the velocity.
                rb->setInterpolationWorldTransform(w);
                rb->activate(true);
            }
            m_world->updateSingleAabb(rb);
            // With a move order the transform itself changes only in WriteBack, which then stores
            // the version.
            if (!moveOrder) b.m_version = t.Version();
        }
        // Contacts are gathered after the solver has changed the velocities, so the speed before
        // the step is saved here for relativeVelocity.
        b.m_preStepVelocity = FromBt(rb->getLinearVelocity());
    }
    // SyncTransforms compares against these two, so a series of rays in one frame does the full
    // look only once while nothing moves.
    m_syncedChanges = Transform::ChangeCount();
    m_syncedFrame = m_engine.GetClock().frameCount;
    --m_deferDispatch;
}

void PhysicsWorld::ResolveDirty() {
    // Works in phases that depend on one another: bodies register, colliders find their body,
    // bodies rebuild with their final collider lists, and joints connect finished bodies. The
    // loops go by index because a phase can add to the queues; resolving a collider, for example,
    // queues its body.
    if (m_dirtyColliders.empty() && m_dirtyBodies.empty() && m_dirtyJoints.empty()) return;
    // Bodies that arrived claim the colliders on and below their object (up to the next body).
    for (size_t i = 0; i < m_dirtyBodies.size(); ++i) {
        Rigidbody* b = m_dirtyBodies[i];
        if (!b || !b->m_wanted || b->m_registered) continue;
        b->m_registered = true;
        b->m_depth = 0;
        // The number of ancestors, used below to sort parents before children.
        for (Transform* p = b->GetTransform().Parent(); p; p = p->Parent()) ++b->m_depth;
        b->m_layer = b->GetGameObject().GetLayer();
        m_bodies.push_back(b);
        m_bodyOrderDirty = true;
        std::vector<Transform*>& stack = m_walkStack;
        stack.clear();
        stack.push_back(&b->GetTransform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& go = t->GetGameObject();
            if (t != &b->GetTransform() && go.GetComponent<Rigidbody>()) continue;
            // Queueing makes these colliders run FindBody again, now that the new body is
            // registered. This is how static colliders become part of a body that arrives later.
            for (auto& comp : go.Components())
                if (auto* c = ComponentCast<Collider>(comp.get()); c && c->m_wanted) QueueCollider(*c);
            for (Transform* child : t->Children()) stack.push_back(child);
        }
    }
    for (size_t i = 0; i < m_dirtyColliders.size(); ++i) {
        Collider* c = m_dirtyColliders[i];
        if (!c) continue;
        // Cleared before resolving, so that the flag is right if the collider has to be queued
        // again.
        c->m_queued = false;
        if (c->m_wanted) ResolveCollider(*c);
    }
    m_dirtyColliders.clear();
    for (size_t i = 0; i < m_dirtyBodies.size(); ++i) {
        Rigidbody* b = m_dirtyBodies[i];
        if (!b) continue;
        b->m_queued = false;
        // Runs after the collider pass, so a body that gained five colliders is rebuilt once and
        // not five times.
        if (b->m_registered && b->m_rebuild) RebuildBody(*b);
    }
    m_dirtyBodies.clear();
    if (m_bodyOrderDirty) {
        // Parents before children, so that writing a parent's pose back does not move a child after
        // the child was written. Insertion sort: the list is nearly sorted and must not allocate.
        for (size_t i = 1; i < m_bodies.size(); ++i) {
            Rigidbody* x = m_bodies[i];
            size_t j = i;
            for (; j > 0 && m_bodies[j - 1]->m_depth > x->m_depth; --j) m_bodies[j] = m_bodies[j - 1];
            m_bodies[j] = x;
        }
        m_bodyOrderDirty = false;
    }
    // Comes last because BuildJoint needs both bodies in Bullet and their final centres of mass.
    // Rebuilding a body also queues its joints, which then arrive here in the same pass.
    for (size_t i = 0; i < m_dirtyJoints.size(); ++i) {
        Joint* j = m_dirtyJoints[i];
        if (!j) continue;
        j->m_queued = false;
        BuildJoint(*j);
    }
    m_dirtyJoints.clear();
}

// Decides how a collider takes part: with an object of its own (characters, triggers and static
// solids) or as a piece of the nearest body. It leaves its old place first, since the old shape
// must not be in use when it is released. m_attached is overwritten after that, because
// DetachFromBody still needs the old body.
void PhysicsWorld::ResolveCollider(Collider& c) {
    Transform& t = c.GetTransform();
    bool character = c.IsCharacter();
    Rigidbody* body = character ? nullptr : FindBody(c);
    bool own = character || c.IsTrigger || !body;
    if (c.m_mode == Collider::Mode::Own)
        m_world->removeCollisionObject(c.m_object);
    else if (c.m_mode == Collider::Mode::Compound)
        DetachFromBody(c);
    c.m_mode = Collider::Mode::Out;

    Vector3 scale = t.LossyScale();
    auto params = c.ShapeParams();
    // Building a shape can be costly for a mesh, so the old one is kept while scale and parameters
    // are unchanged. Moving on or off a body also calls for a new one, as a concave mesh has to
    // become a hull there.
    if (!c.m_shape || scale != c.m_builtScale || params != c.m_builtParams || !own != c.m_builtOnBody) {
        c.ReleaseShape();
        c.m_shape = c.CreateShape(scale, !own);
        c.m_builtScale = scale;
        c.m_builtParams = params;
        c.m_builtOnBody = !own;
    }
    c.m_builtTrigger = c.IsTrigger;
    c.m_builtCenter = c.Center;
    c.m_builtParent = t.Parent();
    // Set for triggers on a body as well, although they keep their own object: events and the
    // same-body rule in ShouldPair use it.
    c.m_attached = body;
    c.m_layer = c.GetGameObject().GetLayer();
    if (!c.m_shape) return;  // nothing to collide with (an empty mesh); stays wanted, out of Bullet
    if (own) {
        AddOwnObject(c);
        return;
    }
    c.m_mode = Collider::Mode::Compound;
    // The slot in the body's list, which DetachFromBody uses to find the collider without a
    // search.
    c.m_childIndex = int(body->m_colliders.size());
    body->m_colliders.push_back(&c);
    QueueBody(*body);
}

// Puts a collider into Bullet as a separate object. Shape, flags, proxy and pose are set before
// addCollisionObject, because the broadphase asks the pair filter and computes the bounds at that
// moment. The Bullet object is kept and used again when the collider returns.
void PhysicsWorld::AddOwnObject(Collider& c) {
    if (!c.m_object) c.m_object = new btCollisionObject();
    btCollisionObject* o = c.m_object;
    o->setCollisionShape(c.m_shape);
    bool character = c.IsCharacter();
    bool trigger = c.IsTrigger && !character;
    int flags = 0;
    // Bullet still reports contacts with such an object but applies no forces, which is what
    // overlap events need.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Triggers and movers move; static solids sleep (bodies resting on them may sleep too) until moved.
    bool still = !trigger && !character;
    flags |= still ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    o->setCollisionFlags(flags);
    o->forceActivationState(still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    PhysicsProxy& px = c.m_proxy;
    px.collider = &c;
    px.body = c.m_attached;
    px.trigger = trigger;
    px.hasBody = c.m_attached != nullptr || character;
    // The solver moves none of these objects, so two of them do not pair as solids.
    px.dynamic = false;
    o->setUserPointer(&px);
    Transform& t = c.GetTransform();
    // A character's shape stays unrotated however its object is turned, matching the identity
    // rotations in SweepCharacter.
    o->setWorldTransform(ToBt(character ? Quat::Identity() : t.Rotation(), t.TransformPoint(c.Center)));
    c.m_version = t.Version();
    int layer = ClampLayer(c.m_layer);
    m_world->addCollisionObject(o, int(1u << layer), int(m_layerMatrix[layer]));
    c.m_mode = Collider::Mode::Own;
}

// Moves a collider's own object to the transform's pose while keeping its shape, for changes that
// are neither a rescale nor a new parent.
void PhysicsWorld::PushOwnPose(Collider& c) {
    Transform& t = c.GetTransform();
    btCollisionObject* o = c.m_object;
    o->setWorldTransform(ToBt(c.IsCharacter() ? Quat::Identity() : t.Rotation(), t.TransformPoint(c.Center)));
    if (o->isStaticObject()) {
        // A static collider that moves behaves as kinematic from now on, so that it wakes what it meets.
        o->setCollisionFlags((o->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
        o->forceActivationState(DISABLE_DEACTIVATION);
    }
    // Updates the bounds right away, so that a ray cast before the next step finds the collider at
    // its new place.
    m_world->updateSingleAabb(o);
    c.m_version = t.Version();
}

// Takes a collider out of its body's list and leaves the body queued for a rebuild. It relies on
// m_attached still naming that body.
void PhysicsWorld::DetachFromBody(Collider& c) {
    Rigidbody& b = *c.m_attached;
    auto& list = b.m_colliders;
    int i = c.m_childIndex;
    if (i >= 0 && i < int(list.size()) && list[i] == &c) {
        // The last entry fills the gap and learns its new index. This breaks the match between
        // list and compound children, which is why m_usesCompound is cleared below until the
        // rebuild.
        list[i] = list.back();
        list[i]->m_childIndex = i;
        list.pop_back();
    }
    c.m_childIndex = -1;
    // The body's shape still refers to this collider's: keep the body out of Bullet until rebuilt.
    RemoveBodyFromBullet(b);
    // A placeholder, so the body holds no pointer to a shape that may be released next.
    b.m_body->setCollisionShape(EmptyShape());
    b.m_usesCompound = false;
    QueueBody(b);
}

void PhysicsWorld::RemoveBodyFromBullet(Rigidbody& b) {
    // A constraint refers to the Bullet body, so it has to go first. The joint is queued to be
    // built again, and since its frames are kept it returns with the same rest pose.
    for (Joint* j : m_joints) {
        if (j->m_constraint && (j->m_builtBody == &b || j->m_builtConnected == &b)) {
            RemoveJointConstraint(*j);
            QueueJoint(*j);
        }
    }
    if (!b.m_inWorld) return;
    m_world->removeRigidBody(b.m_body);
    b.m_inWorld = false;
}

// Builds a body anew from its fields and its current colliders: out of Bullet, new shape and mass,
// then in again. Bullet sorts bodies into static, kinematic and dynamic as they are added, so the
// flags have to be right before addRigidBody. The velocities are kept, apart from frozen axes.
void PhysicsWorld::RebuildBody(Rigidbody& b) {
    b.m_rebuild = false;
    RemoveBodyFromBullet(b);
    btRigidBody* rb = b.m_body;
    Transform& t = b.GetTransform();
    Vector3 p = t.Position();
    Quaternion r = t.Rotation();
    Quaternion inv = glm::inverse(r);

    // Each collider's pose in the body's frame; the centre of mass is their volume-weighted centre.
    Vector3 com(0);
    float total = 0;
    for (Collider* c : b.m_colliders) {
        Transform& ct = c->GetTransform();
        c->m_localPos = inv * (ct.TransformPoint(c->Center) - p);
        c->m_localRot = glm::normalize(inv * ct.Rotation());
        c->m_version = ct.Version();
        // The small minimum keeps the total above zero when the colliders have no volume, such as
        // a flat mesh. Volumes 1 at height 0 and 3 at height 2 put the centre at height 1.5.
        float v = std::max(c->Volume(c->m_builtScale), 1e-9f);
        com += c->m_localPos * v;
        total += v;
    }
    if (total > 0) com /= total;

    btCollisionShape* shape = EmptyShape();
    b.m_usesCompound = false;
    // A single unrotated collider needs no compound: its shape serves directly, with the centre of
    // mass moved to the collider's centre. A rotated one does need it, because the body's rotation
    // has to stay equal to the object's.
    if (b.m_colliders.size() == 1 && NearlySame(b.m_colliders[0]->m_localRot, Quat::Identity())) {
        shape = b.m_colliders[0]->m_shape;
        com = b.m_colliders[0]->m_localPos;
    } else if (!b.m_colliders.empty()) {
        delete b.m_compound;
        // With more than 8 children Bullet gets a tree to search them by; below that a plain walk
        // is used. Children are placed relative to the centre of mass, the origin of the body in
        // Bullet.
        b.m_compound = new btCompoundShape(b.m_colliders.size() > 8, int(b.m_colliders.size()));
        for (Collider* c : b.m_colliders)
            b.m_compound->addChildShape(ToBt(c->m_localRot, c->m_localPos - com), c->m_shape);
        shape = b.m_compound;
        b.m_usesCompound = true;
    } else {
        com = Vector3(0);
    }
    b.m_com = com;
    rb->setCollisionShape(shape);

    bool kinematic = b.IsKinematic;
    int flags = rb->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet takes a mass of 0 as static, so a dynamic body keeps a small positive one.
    float mass = std::max(b.Mass, 1e-4f);
    if (kinematic) {
        rb->setMassProps(0,
                         btVector3(0, 0, 0));  // sets the static flag, which a kinematic body must not have
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // Without colliders there is no shape to derive inertia from, yet zero inertia would keep
        // the body from turning. A mass of 10 gives (1, 1, 1).
        if (b.m_colliders.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else
            shape->calculateLocalInertia(mass, inertia);
        rb->setCollisionFlags(flags);
        rb->setMassProps(mass, inertia);
        rb->forceActivationState(ACTIVE_TAG);
        rb->setDeactivationTime(0);
    }
    rb->setDamping(DragToDamping(b.Drag), DragToDamping(b.AngularDrag));
    rb->setLinearFactor(ToBt(b.LinearFactor()));
    rb->setAngularFactor(ToBt(b.AngularFactor()));
    // The factors act on later forces only, so speed the body already has along a frozen axis is
    // removed here.
    rb->setLinearVelocity(rb->getLinearVelocity() * ToBt(b.LinearFactor()));
    rb->setAngularVelocity(rb->getAngularVelocity() * ToBt(b.AngularFactor()));
    // Without this flag Bullet would hand the world's gravity to the body when it is added and
    // whenever gravity is set.
    if (b.UseGravity)
        rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);

    btTransform w = ToBt(r, p + r * com);
    rb->setWorldTransform(w);
    // Setting both poses alike keeps a kinematic body from deriving a false velocity out of the
    // rebuild.
    rb->setInterpolationWorldTransform(w);
    b.m_version = t.Version();
    b.m_hasMovePosition = b.m_hasMoveRotation = false;

    PhysicsProxy& px = b.m_proxy;
    px.collider = nullptr;
    px.body = &b;
    px.trigger = false;
    px.hasBody = true;
    px.dynamic = !kinematic;
    rb->setUserPointer(&px);
    int layer = ClampLayer(b.GetGameObject().GetLayer());
    b.m_layer = layer;
    m_world->addRigidBody(rb, int(1u << layer), int(m_layerMatrix[layer]));
    rb->setGravity(b.UseGravity && !kinematic ? ToBt(m_gravity) : btVector3(0, 0, 0));
    // The inertia in world space depends on both the mass and the rotation set above.
    rb->updateInertiaTensor();
    if (!kinematic && !b.m_colliders.empty()) {
        // Fast small bodies (thrown balls) would tunnel through thin walls without swept tests.
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float minExtent = std::min({size.x(), size.y(), size.z()});
        // Sweeping starts when a body moves more than half its thinnest side in one step. A ball
        // 0.2 across gets a threshold of 0.1, which is 5 units per second at 0.02 s steps, and is
        // swept as a sphere of radius 0.08, slightly smaller than itself.
        rb->setCcdMotionThreshold(minExtent * 0.5f);
        rb->setCcdSweptSphereRadius(minExtent * 0.4f);
    } else {
        // Zero turns swept tests off.
        rb->setCcdMotionThreshold(0);
    }
    b.m_inWorld = true;
    // Sync compares the public fields with these copies to notice later changes.
    b.m_builtKinematic = kinematic;
    b.m_builtMass = b.Mass;
    b.m_builtDrag = b.Drag;
    b.m_builtAngularDrag = b.AngularDrag;
    b.m_builtGravity = b.UseGravity;
    b.m_builtFreeze = b.FreezeBits();
    // Includes joints that were waiting for this body, as BuildJoint gives up while either side is
    // out of Bullet.
    for (Joint* j : m_joints)
        if (j->ConnectedBody == &b || j->GetGameObject().GetComponent<Rigidbody>() == &b) QueueJoint(*j);
}

// Does nothing when there is no constraint, so callers need not check. The constraint leaves the
// world before it is freed, because Bullet keeps a pointer to it.
void PhysicsWorld::RemoveJointConstraint(Joint& j) {
    if (!j.m_constraint) return;
    m_world->removeConstraint(j.m_constraint);
    delete j.m_constraint;
    j.m_constraint = nullptr;
    j.m_builtBody = j.m_builtConnected = nullptr;
}

// Connects a joint if both sides are ready and otherwise leaves it unconnected; RebuildBody queues
// it again when a body arrives. The joint frames are worked out from the poses at the first
// success and then kept.
void PhysicsWorld::BuildJoint(Joint& j) {
    RemoveJointConstraint(j);
    if (!j.m_wanted || j.m_connectionLost) return;
    Rigidbody* a = j.GetGameObject().GetComponent<Rigidbody>();
    Rigidbody* b = j.ConnectedBody;
    if (!a || a == b || !a->m_registered || !a->m_inWorld) return;
    if (b && (!b->m_registered || !b->m_inWorld)) return;  // built again when that body arrives
    if (!j.m_framesKnown) {
        Transform& jt = j.GetTransform();
        Vector3 anchor = jt.TransformPoint(j.Anchor);
        Vector3 x = Vec3::Normalized(jt.TransformDirection(j.Axis));
        if (x == Vector3(0)) x = Vec3::Right;
        Vector3 y = jt.TransformDirection(j.SwingAxis);
        // Takes the part of the swing axis at right angles to the twist axis. With x = (1, 0, 0)
        // and a swing axis of (1, 1, 0), y becomes (0, 1, 0). Parallel axes leave nothing, and
        // then some other perpendicular direction is chosen.
        y = Vec3::Normalized(y - x * glm::dot(x, y));
        if (y == Vector3(0))
            y = Vec3::Normalized(glm::cross(x, std::fabs(x.y) < 0.9f ? Vec3::Up : Vec3::Right));
        Vector3 z = glm::cross(x, y);
        Quaternion frame = glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
        Transform& at = a->GetTransform();
        Quaternion invA = glm::inverse(at.Rotation());
        // Stored relative to the object and not to the centre of mass, which shifts when colliders
        // come and go. The current m_com is subtracted below each time the constraint is built.
        j.m_posA = invA * (anchor - at.Position());
        j.m_rotA = invA * frame;
        if (b) {
            Transform& bt = b->GetTransform();
            Quaternion invB = glm::inverse(bt.Rotation());
            j.m_posB = invB * (anchor - bt.Position());
            j.m_rotB = invB * frame;
        } else {
            // Held to the world, the second frame is simply the anchor's pose in world space.
            j.m_posB = anchor;
            j.m_rotB = frame;
        }
        j.m_framesKnown = true;
    }
    btTransform fa = ToBt(j.m_rotA, j.m_posA - a->m_com);
    btTransform fb = b ? ToBt(j.m_rotB, j.m_posB - b->m_com) : ToBt(j.m_rotB, j.m_posB);
    btRigidBody& rbB = b ? *b->m_body : btTypedConstraint::getFixedBody();
    auto* cone = new btConeTwistConstraint(*a->m_body, rbB, fa, fb);
    float swing1, swing2, low, high;
    j.GetLimits(swing1, swing2, low, high);
    // The constraint takes one twist span for both directions, so the wider limit counts: -20 and
    // 70 give 70 either way.
    float twist = std::max(std::fabs(low), std::fabs(high));
    // Bullet's first span turns about the frame's z, the second about its y (the swing axis).
    cone->setLimit(std::fabs(swing2) * Mathf::Deg2Rad, std::fabs(swing1) * Mathf::Deg2Rad,
                   twist * Mathf::Deg2Rad);
    // The second argument switches off collisions between the two linked bodies.
    m_world->addConstraint(cone, !j.EnableCollision);
    j.m_constraint = cone;
    // RemoveBodyFromBullet finds the constraints of a body through these two, even if
    // ConnectedBody has been changed since.
    j.m_builtBody = a;
    j.m_builtConnected = b;
}

// ---------------------------------------------------------------------------------------------
// The step.

void PhysicsWorld::PhysicsStep(float fixedDt) {
    // Callbacks run last, when the transforms hold the new poses and the contacts have been copied
    // out of Bullet, so they are free to move or remove objects.
    Sync();
    // With 0 substeps Bullet advances by exactly fixedDt in one step, without saving up time or
    // interpolating between steps.
    m_world->stepSimulation(fixedDt, 0, fixedDt);
    WriteBack();
    CollectContacts();
    Dispatch();
}

// Copies the simulated poses to the transforms. It stores each version afterwards, so the next
// Sync does not take the change for a teleport by game code. The list has parents first, as
// ResolveDirty sorted it.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* bp : m_bodies) {
        Rigidbody& b = *bp;
        if (!b.m_inWorld) continue;
        Transform& t = b.GetTransform();
        if (b.m_builtKinematic) {
            // The transform leads for a kinematic body, so without a move order there is nothing
            // to write.
            if (!b.m_hasMovePosition && !b.m_hasMoveRotation) continue;
            Vector3 p = b.m_hasMovePosition ? b.m_movePosition : t.Position();
            Quaternion q = b.m_hasMoveRotation ? b.m_moveRotation : t.Rotation();
            // Cleared only now, so an order lasts through the syncs of queries made before the
            // step.
            b.m_hasMovePosition = b.m_hasMoveRotation = false;
            t.SetPositionAndRotation(p, q);
        } else {
            // A sleeping body has not moved; leaving its transform alone avoids needless version
            // changes.
            if (!b.m_body->isActive()) continue;
            const btTransform& w = b.m_body->getWorldTransform();
            Quaternion q = FromBt(w.getRotation());
            // Reverses the offset applied in Sync: a body at (1, 0, 0) with q * m_com = (-1, 0, 0)
            // gives back the object position (2, 0, 0).
            t.SetPositionAndRotation(FromBt(w.getOrigin()) - q * b.m_com, q);
        }
        t.LocalToWorldMatrix();  // a clean transform bumps its version on the next change
        b.m_version = t.Version();
    }
}

// Reduces Bullet's manifolds to a sorted list with one contact per collider pair, then compares it
// with the list of the previous step to find what began, lasted or ended.
void PhysicsWorld::CollectContacts() {
    m_contacts.clear();
    int count = m_dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const PhysicsProxy* pa = ProxyOf(m->getBody0());
        const PhysicsProxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        bool trigger = pa->trigger || pb->trigger;
        // Solid contacts last while Bullet keeps them; an overlap needs real penetration.
        int k = -1;
        for (int n = 0; n < points; ++n)
            if (!trigger || m->getContactPoint(n).getDistance() <= 0) {
                k = n;
                break;
            }
        if (k < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(k);
        Collider* ca = ColliderOf(*pa, pt.m_index0);
        Collider* cb = ColliderOf(*pb, pt.m_index1);
        if (!ca || !cb || ca == cb) continue;
        Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from b towards a
        Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        Vector3 va = pa->body ? pa->body->m_preStepVelocity : Vector3(0);
        Vector3 vb = pb->body ? pb->body->m_preStepVelocity : Vector3(0);
        // Storing the pair in pointer order makes it the same contact whichever way Bullet lists
        // it. Normal and velocity are reversed together with the sides, so both are seen from a.
        if (std::less<Collider*>()(ca, cb))
            m_contacts.push_back({ca, cb, trigger, point, normal, va - vb});
        else
            m_contacts.push_back({cb, ca, trigger, point, -normal, vb - va});
    }
    // The trigger flag is part of the order, so a pair that changes from solid to overlap ends as
    // one kind and begins as the other.
    auto less = [](const Contact& x, const Contact& y) {
        std::less<Collider*> lt;
        if (x.a != y.a) return lt(x.a, y.a);
        if (x.b != y.b) return lt(x.b, y.b);
        return x.trigger < y.trigger;
    };
    auto same = [](const Contact& x, const Contact& y) {
        return x.a == y.a && x.b == y.b && x.trigger == y.trigger;
    };
    std::sort(m_contacts.begin(), m_contacts.end(), less);
    // A pair can come from several manifolds; the sort has put its copies side by side.
    m_contacts.erase(std::unique(m_contacts.begin(), m_contacts.end(), same), m_contacts.end());

    size_t i = 0, j = 0;
    // Walks both sorted lists together. If the last step had AB and AC and this one has AC and AD,
    // AB exits, AC stays and AD enters. Staying is reported for triggers only. Exits carry the
    // data of the last contact, as there is no newer one.
    while (i < m_contacts.size() || j < m_lastContacts.size()) {
        if (j == m_lastContacts.size() || (i < m_contacts.size() && less(m_contacts[i], m_lastContacts[j]))) {
            const Contact& c = m_contacts[i++];
            m_events.push_back({c.trigger ? EventType::TriggerEnter : EventType::CollisionEnter, c});
        } else if (i == m_contacts.size() || less(m_lastContacts[j], m_contacts[i])) {
            const Contact& c = m_lastContacts[j++];
            m_events.push_back({c.trigger ? EventType::TriggerExit : EventType::CollisionExit, c});
        } else {
            const Contact& c = m_contacts[i++];
            ++j;
            if (c.trigger) m_events.push_back({EventType::TriggerStay, c});
        }
    }
    // This step's list becomes the one to compare with next time, and the old buffer is used
    // again.
    std::swap(m_contacts, m_lastContacts);
}

// Ends the contacts of a collider that leaves. Waiting enter and stay events are cancelled so that
// none arrives after the exit, while exits already queued are kept. Its contacts are then
// forgotten, or CollectContacts would report the same exits again.
void PhysicsWorld::QueueExits(Collider& c) {
    for (Event& e : m_events)
        if ((e.contact.a == &c || e.contact.b == &c) && e.type != EventType::TriggerExit &&
            e.type != EventType::CollisionExit)
            e.type = EventType::None;
    for (const Contact& k : m_lastContacts)
        if (k.a == &c || k.b == &c)
            m_events.push_back({k.trigger ? EventType::TriggerExit : EventType::CollisionExit, k});
    std::erase_if(m_lastContacts, [&c](const Contact& k) { return k.a == &c || k.b == &c; });
}

void PhysicsWorld::Dispatch() {
    // A callback can lead back here, by disabling a collider for instance. The outer loop goes on
    // to any events added meanwhile, so the inner call may return.
    if (m_dispatching) return;
    m_dispatching = true;
    // Index loop, re-reading the event each time: callbacks add exits and cancel events.
    for (size_t i = 0; i < m_events.size(); ++i) {
        if (m_events[i].type == EventType::None) continue;
        // Copied, because a callback can add events and move the vector's storage.
        Contact k = m_events[i].contact;
        EventType type = m_events[i].type;
        SendTo(k.a->GetGameObject(), type, *k.a, *k.b, k, false);
        if (m_events[i].type == EventType::None) continue;  // a side went away meanwhile
        // The body's object is told too, unless the collider sits on it and the first call has
        // already reached it.
        if (k.a->m_attached && &k.a->m_attached->GetGameObject() != &k.a->GetGameObject())
            SendTo(k.a->m_attached->GetGameObject(), type, *k.a, *k.b, k, false);
        if (m_events[i].type == EventType::None) continue;
        // The other side gets the same contact with normal and velocity reversed.
        SendTo(k.b->GetGameObject(), type, *k.b, *k.a, k, true);
        if (m_events[i].type == EventType::None) continue;
        if (k.b->m_attached && &k.b->m_attached->GetGameObject() != &k.b->GetGameObject())
            SendTo(k.b->m_attached->GetGameObject(), type, *k.b, *k.a, k, true);
    }
    m_events.clear();
    m_dispatching = false;
}

void PhysicsWorld::SendTo(GameObject& go, EventType type, Collider& self, Collider& other, const Contact& k,
                          bool flip) {
    Collision collision;
    // Trigger callbacks receive just the other collider, so the details are filled in for
    // collisions alone.
    if (type == EventType::CollisionEnter || type == EventType::CollisionExit) {
        collision.collider = &other;
        collision.gameObject = &other.GetGameObject();
        collision.rigidbody = other.m_attached;
        collision.thisCollider = &self;
        collision.point = k.point;
        collision.normal = flip ? -k.normal : k.normal;
        collision.relativeVelocity = flip ? -k.relVelocity : k.relVelocity;
    }
    const auto& comps = go.Components();
    // The size is read again each time round, since a callback may add components to this object.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        switch (type) {
            case EventType::TriggerEnter:
                c->OnTriggerEnter(other);
                break;
            case EventType::TriggerStay:
                c->OnTriggerStay(other);
                break;
            case EventType::TriggerExit:
                c->OnTriggerExit(other);
                break;
            case EventType::CollisionEnter:
                c->OnCollisionEnter(collision);
                break;
            case EventType::CollisionExit:
                c->OnCollisionExit(collision);
                break;
            case EventType::None:
                return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Queries.

namespace {

// Collects ray hits in one of two ways: the nearest one in best and normal, or, when all is given,
// each accepted hit in that list. Layers are tested early for an object that stands for one
// collider, and late for a body, whose colliders may lie on different layers.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(unsigned mask, bool triggers, std::vector<RaycastHit>* all)
        : mask(mask), triggers(triggers), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsProxy* p = ProxyOf(o);
        if (!p || o == exclude) return false;
        if (p->trigger && !triggers) return false;
        if (p->collider) return (mask & Layers::Mask(p->collider->GetGameObject().GetLayer())) != 0;
        return true;  // a body's colliders are tested one by one in addSingleResult
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const PhysicsProxy* p = ProxyOf(r.m_collisionObject);
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p ? PhysicsWorld::ColliderOf(*p, child) : nullptr;
        // Returning the fraction unchanged rejects the hit without shortening the ray, so what
        // lies behind can still be found.
        if (!c || (!p->collider && !(mask & Layers::Mask(c->GetGameObject().GetLayer()))))
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (all) {
            RaycastHit h;
            h.collider = c;
            h.distance = r.m_hitFraction;  // scaled to world units by the caller
            h.normal = Vec3::Normalized(FromBt(n));
            all->push_back(h);
            // Again unchanged, since a shorter ray would make Bullet skip the hits farther away.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = c;
            normal = n;
        }
        return m_closestHitFraction;
    }

    unsigned mask;
    bool triggers;
    std::vector<RaycastHit>* all;
    const btCollisionObject* exclude = nullptr;
    Collider* best = nullptr;
    btVector3 normal{0, 0, 0};
};

// Finds the first obstacle in the way of a moving character. It filters by layer, skips triggers
// and ignored pairs, and remembers which collider was hit next to the data the base class keeps.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self,
                  const PhysicsProxy& selfProxy, const PhysicsWorld& world)
        : ClosestConvexResultCallback(from, to),
          self(self),
          selfProxy(selfProxy),
          world(world),
          dir(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        const PhysicsProxy* p = ProxyOf(o);
        if (!p || p->trigger) return false;
        return world.ShouldPairForSweep(selfProxy, *p);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A character standing on a floor touches it throughout. Moving along (1, 0, 0) over a
        // floor with normal (0, 1, 0) gives a dot product of 0, so the floor does not stop it;
        // only surfaces it moves into do.
        if (n.dot(dir) >= -1e-6f) return m_closestHitFraction;  // touching already, or moving away
        if (r.m_hitFraction < m_closestHitFraction) {
            // Looked up before the base call, which lowers m_closestHitFraction to this hit.
            const PhysicsProxy* p = ProxyOf(r.m_hitCollisionObject);
            hitCollider = p ? PhysicsWorld::ColliderOf(
                                  *p, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1)
                            : nullptr;
        }
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const btCollisionObject* self;
    const PhysicsProxy& selfProxy;
    const PhysicsWorld& world;
    btVector3 dir;
    Collider* hitCollider = nullptr;
};

}  // namespace

float PhysicsWorld::RayLength(const Vector3& origin, float maxDistance) const {
    // An endless ray stops just past the far corner of everything in the world, which keeps Bullet's
    // hit fraction precise.
    btVector3 lo, hi;
    m_broadphase->getBroadphaseAabb(lo, hi);
    Vector3 o = origin;
    // Takes the larger distance to the bounds on each axis. From the centre of a world reaching
    // from -10 to 10 that is (10, 10, 10), so an endless ray becomes 17.32 + 1 = 18.32 long.
    Vector3 far = glm::max(glm::abs(o - FromBt(lo)), glm::abs(o - FromBt(hi)));
    return std::min(maxDistance, glm::length(far) + 1.f);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                           bool hitTriggers) {
    SyncTransforms();
    Vector3 dir = Vec3::Normalized(ray.direction);
    // Written as a negation so that a NaN distance is turned away too. On a miss, hit is left as
    // it was.
    if (dir == Vector3(0) || !(maxDistance > 0) || m_world->getNumCollisionObjects() == 0) return false;
    float length = RayLength(ray.origin, maxDistance);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
    RayCallback cb(layerMask, hitTriggers, nullptr);
    m_world->rayTest(from, to, cb);
    if (!cb.best) return false;
    hit.collider = cb.best;
    // Bullet reports how far along the segment the hit lies: 0.25 of a ray 8 long is a distance of
    // 2.
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = Vec3::Normalized(FromBt(cb.normal));
    return true;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask, bool hitTriggers,
                              std::vector<RaycastHit>& out) {
    out.clear();
    SyncTransforms();
    Vector3 dir = Vec3::Normalized(ray.direction);
    if (dir == Vector3(0) || !(maxDistance > 0) || m_world->getNumCollisionObjects() == 0) return;
    float length = RayLength(ray.origin, maxDistance);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
    RayCallback cb(layerMask, hitTriggers, &out);
    m_world->rayTest(from, to, cb);
    for (RaycastHit& h : out) {
        h.distance *= length;
        h.point = ray.origin + dir * h.distance;
    }
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh can be crossed twice: keep each collider's nearest hit.
    size_t kept = 0;
    // The list is sorted, so the first entry of a collider is its nearest. Kept entries move to
    // the front in place: A at 2, B at 3 and A at 5 become A at 2 and B at 3.
    for (size_t i = 0; i < out.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < kept && !seen; ++j) seen = out[j].collider == out[i].collider;
        if (!seen) out[kept++] = out[i];
    }
    out.resize(kept);
}

// Leaves out the rule in ShouldPair that one solid must be dynamic, since a character has to be
// stopped by static walls.
bool PhysicsWorld::ShouldPairForSweep(const PhysicsProxy& self, const PhysicsProxy& other) const {
    return m_ignoredPairs.empty() || !PairIgnored(self, other);
}

// Moves the character's shape from one point to another and reports the first thing in its way,
// with hit.fraction as the share of the path covered. It needs the character to be in Bullet and
// uses the poses Bullet has at that moment, without syncing first.
bool PhysicsWorld::SweepCharacter(CharacterController& mover, const Vector3& from, const Vector3& to,
                                  SweepHit& hit) {
    if (!mover.m_shape || mover.m_mode != Collider::Mode::Own) return false;
    // A path shorter than about 1e-7 has no usable direction, so it counts as free.
    if (glm::dot(to - from, to - from) < 1e-14f) return false;
    btVector3 a = ToBt(from), b = ToBt(to);
    SweepCallback cb(a, b, mover.m_object, mover.m_proxy, *this);
    int layer = ClampLayer(mover.GetGameObject().GetLayer());
    cb.m_collisionFilterGroup = int(1u << layer);
    cb.m_collisionFilterMask = int(m_layerMatrix[layer]);
    btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
    // The cast requires a convex shape, which is what a character has to create.
    m_world->convexSweepTest(static_cast<btConvexShape*>(mover.m_shape), ta, tb, cb, 0.f);
    if (!cb.hasHit()) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = Vec3::Normalized(FromBt(cb.m_hitNormalWorld));
    hit.collider = cb.hitCollider;
    return true;
}

bool PhysicsWorld::SurfaceBelow(CharacterController& mover, const Vector3& from, float length,
                                Vector3& normal) {
    int layer = ClampLayer(mover.GetGameObject().GetLayer());
    // The row of the layer matrix serves as the ray's mask, so the character finds ground on just
    // the layers it collides with. Its own object is left out, as the ray may start inside or
    // touch it.
    RayCallback cb(m_layerMatrix[layer], false, nullptr);
    cb.exclude = mover.m_object;
    btVector3 a = ToBt(from), b = ToBt(from - Vector3(0, length, 0));
    m_world->rayTest(a, b, cb);
    if (!cb.best) return false;
    normal = Vec3::Normalized(FromBt(cb.normal));
    return true;
}

}  // namespace engine
