/*
 * Keeps the local pose as the source and the world matrix and rotation as a cache computed on
 * demand. A change marks the node and its subtree dirty; the next world query recomputes the node
 * after its ancestors, so a clean node has clean ancestors. SetParent changes the hierarchy and
 * also keeps the engine's root lists and the owner's activation in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
    // Counted before the early return, so ChangeCount moves even where the walk stops.
    ++s_changeCount;
    // A dirty node's descendants are dirty too, so an already dirty subtree needs no walk.
    if (m_dirty) return;
    m_dirty = true;
    ++m_version;
    for (Transform* c : m_children) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    m_localPosition = p;
    m_dirty = false;  // force the walk: a change must bump versions below even when already dirty
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    m_localRotation = glm::normalize(q);
    m_dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    m_localScale = s;
    m_dirty = false;
    MarkDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (!m_dirty) return m_world;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
    Matrix4 local = glm::translate(Matrix4(1), m_localPosition) * glm::mat4_cast(m_localRotation) *
                    glm::scale(Matrix4(1), m_localScale);
    if (m_parent) {
        m_world = m_parent->LocalToWorldMatrix() * local;
        // Rotation is carried separately because a matrix with uneven scale does not yield it
        // directly.
        m_worldRotation = m_parent->Rotation() * m_localRotation;
    } else {
        m_world = local;
        m_worldRotation = m_localRotation;
    }
    m_dirty = false;
    return m_world;
}

Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

Quaternion Transform::Rotation() const {
    // Called only to refresh m_worldRotation.
    LocalToWorldMatrix();
    return m_worldRotation;
}

// Multiplies the scales per axis and ignores rotations between levels, so it is approximate under
// a rotated, unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent) s *= p->m_localScale;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    if (!m_parent) return SetLocalPosition(p);
    SetLocalPosition(m_parent->InverseTransformPoint(p));
}

void Transform::SetRotation(const Quaternion& q) {
    if (!m_parent) return SetLocalRotation(q);
    // World rotation is parent times local, so the parent's inverse gives the local part.
    SetLocalRotation(glm::inverse(m_parent->Rotation()) * q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 d = worldPoint - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, up));
}

// Marks nothing dirty and leaves the engine's root list alone; SetParent handles both itself.
void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this) return;  // refuse cycles
    // World values must be read before m_parent changes, or they would be computed under the new
    // parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    Engine& engine = m_owner.GetEngine();
    if (!m_parent) engine.DetachRoot(m_owner);
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);

    if (worldPositionStays) {
        if (parent) {
            // Fields are written directly so that the subtree is marked once, below. Scale is
            // divided per axis: world 6 under parent 2 gives local 3, and a parent axis of 0 gives
            // 0 instead of a division by zero.
            m_localPosition = parent->InverseTransformPoint(worldPos);
            m_localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRot);
            Vector3 ps = parent->LossyScale();
            m_localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                   ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            m_localPosition = worldPos;
            m_localRotation = worldRot;
            m_localScale = worldScale;
        }
    }
    m_dirty = false;
    MarkDirty();

    // A live object that becomes a root joins the active scene, whichever scene it was in before,
    // or the persistent scene if none is active.
    if (!parent && m_owner.m_live) {
        Scene* scene = engine.GetActiveScene();
        engine.AttachRoot(m_owner, scene ? *scene : engine.PersistentScene());
    }
    // A root counts as having an active parent. Activation is refreshed last, when pose and root
    // lists are settled.
    bool parentActive = parent ? parent->m_owner.ActiveInHierarchy() : true;
    if (m_owner.m_live) m_owner.RefreshActivation(parentActive);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

// Takes one path part per turn: "../a" goes to the parent, then to its first child named "a". An
// empty path returns this transform; a part that is not found gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        if (part == "..") next = cur->m_parent;
        else
            for (Transform* c : cur->m_children)
                if (c->m_owner.GetName() == part) {
                    next = c;
                    break;
                }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index applies to the list without this child: moving A to 2 in A, B, C leaves B, C and
    // then gives B, C, A. Larger values clamp to the end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(int(m_parent->m_children.size()));
}

uint32_t Transform::Version() const { return m_version; }

}  // namespace engine
