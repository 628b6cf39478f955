#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Vector3 AbsScale(const Vector3& s) {
    return glm::abs(s);
}

float CapsuleVolume(float r, float h) {
    float cylinder = std::max(0.f, h - 2 * r);
    return kPi * r * r * (cylinder + 4.f / 3.f * r);
}

}  // namespace

Collider::~Collider() {
    LeaveWorld();
    ReleaseShape();
    delete m_object;
}

void Collider::LeaveWorld() {
    if (m_world) m_world->OnComponentRemoved(*this);
    m_world = nullptr;
}

void Collider::ReleaseShape() {
    delete m_shape;
    m_shape = nullptr;
}

void Collider::OnEnable() {
    m_world = GetEngine().GetSystem<PhysicsWorld>();
    if (m_world) m_world->Want(*this);
}

void Collider::OnDisable() {
    if (m_world) m_world->Leave(*this);
}

btCollisionShape* BoxCollider::CreateShape(const Vector3& scale, bool) {
    Vector3 half = glm::abs(Size * AbsScale(scale)) * 0.5f;
    half = glm::max(half, Vector3(1e-4f));
    auto* box = new btBoxShape(ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one to keep their size.
    float minHalf = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(0.04f, minHalf * 0.2f));
    // Face-to-face contacts between boxes and hulls (mesh pieces landing flat) come out steadier
    // from clipping the faces than from the default closest-point search. Triggers make no contacts.
    if (!IsTrigger) box->initializePolyhedralFeatures();
    return box;
}

float BoxCollider::Volume(const Vector3& scale) const {
    Vector3 s = glm::abs(Size * scale);
    return s.x * s.y * s.z;
}

btCollisionShape* SphereCollider::CreateShape(const Vector3& scale, bool) {
    Vector3 s = AbsScale(scale);
    return new btSphereShape(std::max(1e-4f, std::fabs(Radius) * std::max({s.x, s.y, s.z})));
}

float SphereCollider::Volume(const Vector3& scale) const {
    Vector3 s = AbsScale(scale);
    float r = std::fabs(Radius) * std::max({s.x, s.y, s.z});
    return 4.f / 3.f * kPi * r * r * r;
}

namespace {
// Radius and height of a capsule along axis, for a lossy scale.
void ScaledCapsule(float radius, float height, int axis, const Vector3& scale, float& r, float& h) {
    Vector3 s = glm::abs(scale);
    axis = std::clamp(axis, 0, 2);
    float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    r = std::max(1e-4f, std::fabs(radius) * across);
    h = std::fabs(height) * s[axis];
}
}  // namespace

btCollisionShape* CapsuleCollider::CreateShape(const Vector3& scale, bool) {
    float r, h;
    ScaledCapsule(Radius, Height, Direction, scale, r, h);
    float cylinder = std::max(0.f, h - 2 * r);
    switch (std::clamp(Direction, 0, 2)) {
        case 0:
            return new btCapsuleShapeX(r, cylinder);
        case 2:
            return new btCapsuleShapeZ(r, cylinder);
        default:
            return new btCapsuleShape(r, cylinder);
    }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    float r, h;
    ScaledCapsule(Radius, Height, Direction, scale, r, h);
    return CapsuleVolume(r, h);
}

MeshCollider::~MeshCollider() {
    // The triangle mesh shape reads our arrays: leave the world and drop the shape before they go.
    LeaveWorld();
    ReleaseShape();
    delete m_mesh;
}

btCollisionShape* MeshCollider::CreateShape(const Vector3& scale, bool onBody) {
    delete m_mesh;
    m_mesh = nullptr;
    if (Vertices.empty()) return nullptr;
    if (Convex || onBody) {
        auto* hull = new btConvexHullShape();
        for (const Vector3& v : Vertices) hull->addPoint(ToBt(v * scale), false);
        hull->optimizeConvexHull();
        // A hull's margin lies outside its points; keep it thin so the hull keeps its size.
        hull->setMargin(0.005f);
        // The faces only steady contacts; a trigger makes none, and building them for a long thin
        // hull costs a millisecond.
        if (!IsTrigger) hull->initializePolyhedralFeatures();
        hull->recalcLocalAabb();
        return hull;
    }
    m_scaledVertices.clear();
    for (const Vector3& v : Vertices) {
        Vector3 s = v * scale;
        m_scaledVertices.insert(m_scaledVertices.end(), {s.x, s.y, s.z});
    }
    // Triangles naming a vertex that does not exist are dropped rather than read out of bounds.
    m_meshIndices.clear();
    int count = int(Vertices.size());
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        int a = Indices[i], b = Indices[i + 1], c = Indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        m_meshIndices.insert(m_meshIndices.end(), {a, b, c});
    }
    if (m_meshIndices.empty()) return nullptr;
    m_mesh =
        new btTriangleIndexVertexArray(int(m_meshIndices.size() / 3), m_meshIndices.data(), 3 * sizeof(int),
                                       count, m_scaledVertices.data(), 3 * sizeof(float));
    return new btBvhTriangleMeshShape(m_mesh, true);
}

float MeshCollider::Volume(const Vector3& scale) const {
    if (Vertices.empty()) return 0;
    Vector3 lo(Vertices[0] * scale), hi(lo);
    for (const Vector3& v : Vertices) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    Vector3 d = hi - lo;
    return d.x * d.y * d.z;
}

ENGINE_REGISTER_TYPE(Collider, void, "Collider") {
    type.Field("IsTrigger", &Collider::IsTrigger);
    type.Field("Center", &Collider::Center);
}

ENGINE_REGISTER_TYPE(BoxCollider, Collider, "BoxCollider") {
    type.Field("Size", &BoxCollider::Size, FieldRange::Size());
}

ENGINE_REGISTER_TYPE(SphereCollider, Collider, "SphereCollider") {
    type.Field("Radius", &SphereCollider::Radius, FieldRange::Size());
}

ENGINE_REGISTER_TYPE(CapsuleCollider, Collider, "CapsuleCollider") {
    type.Field("Radius", &CapsuleCollider::Radius, FieldRange::Size());
    type.Field("Height", &CapsuleCollider::Height, FieldRange::Size());
    type.Field("Direction", &CapsuleCollider::Direction,
               FieldRange::Between(0, 2, "an axis (0 x, 1 y, 2 z)"));
}

ENGINE_REGISTER_TYPE(MeshCollider, Collider, "MeshCollider") {
    type.Field("Vertices", &MeshCollider::Vertices);
    type.Field("Indices", &MeshCollider::Indices, FieldRange::Id());
    type.Field("Convex", &MeshCollider::Convex);
}

}  // namespace engine
