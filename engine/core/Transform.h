#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy itself.
// Every GameObject has exactly one Transform; world values are cached and recomputed after a change.

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& GetGameObject() const { return m_owner; }

    // Local pose.
    const Vector3& LocalPosition() const { return m_localPosition; }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    const Vector3& LocalScale() const { return m_localScale; }
    Vector3 LocalEulerAngles() const { return Quat::ToEuler(m_localRotation); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    // World pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Quat::ToEuler(Rotation()); }
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const Vector3& localEulerDelta) { SetLocalRotation(m_localRotation * Quat::Euler(localEulerDelta)); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vec3::Up);

    Vector3 Forward() const { return Rotation() * Vec3::Forward; }
    Vector3 Right() const { return Rotation() * Vec3::Right; }
    Vector3 Up() const { return Rotation() * Vec3::Up; }

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1)); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return Vector3(WorldToLocalMatrix() * Vector4(p, 1)); }
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }

    // Hierarchy. SetParent keeps the world pose unless told otherwise.
    Transform* Parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int i) const { return (i >= 0 && i < ChildCount()) ? m_children[i] : nullptr; }
    // Direct children only; a '/'-separated path walks down several levels.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    const std::vector<Transform*>& Children() const { return m_children; }

    // Bumped on every change of this transform or an ancestor; systems compare it to skip work.
    uint32_t Version() const;
    // Bumped on every change of any transform; systems compare it to skip looking at all of them.
    static uint64_t ChangeCount() { return s_changeCount; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Content;
    friend class TemplateBuilder;
    void MarkDirty();
    void DetachFromParent();

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;

    Vector3 m_localPosition{0};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1};

    mutable Matrix4 m_world{1};
    mutable Quaternion m_worldRotation{1, 0, 0, 0};
    mutable bool m_dirty = true;
    uint32_t m_version = 1;
    static inline uint64_t s_changeCount = 0;
};

}  // namespace engine
