/*
 * Works out once a frame which watched renderers some camera can see and tells their objects'
 * components when the answer changes. Render stores the planes and culling mask of the usable
 * cameras in m_views, tests the watched renderers against them through SeenByAny, and calls Notify
 * only where the result differs from the stored m_visible. SeenNow answers the same question on
 * demand from the live cameras and touches neither the stored views nor the flag.
 */
#include "engine/render/VisibilitySystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(VisibilitySystem, 950);

std::array<Vector4, 6> VisibilitySystem::FrustumPlanes(const Camera& camera) {
    // glm matrices are indexed column first, so row(i) collects one row across the four columns.
    // Clip space keeps x between -w and w; each such limit becomes a plane by adding a row to the
    // w row or subtracting it.
    const Matrix4 m = camera.ProjectionMatrix() * camera.ViewMatrix();
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // Clip space depth runs 0..1, so the near plane is the third row alone.
    std::array<Vector4, 6> planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                     row(3) - row(1), row(2),          row(3) - row(2)};
    // Dividing by the normal's length turns the plane equation into a true distance, which
    // SphereInside compares with a radius.
    for (Vector4& p : planes) {
        const float len = glm::length(Vector3(p));
        if (len > 0) p /= len;
    }
    return planes;
}

bool VisibilitySystem::SphereInside(const std::array<Vector4, 6>& planes, const Vector3& centre,
                                    float radius) {
    // Rejects a sphere only when it lies wholly behind one plane: with radius 2, a distance of
    // -1.5 passes and -2.5 fails. Near a corner of the view a sphere slightly outside can still
    // pass.
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
    return true;
}

bool VisibilitySystem::Judgeable(const Renderer& r, unsigned& layerBit) {
    if (!r.IsActiveAndEnabled() || r.IsDestroyed() || r.Shape == Shape::None) return false;
    const int layer = r.GetGameObject().GetLayer();
    // A layer outside 0..31 gets no bit, so no culling mask matches it; shifting by 32 or more
    // would be undefined.
    layerBit = (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
    return true;
}

bool VisibilitySystem::SeenNow(const Renderer& r) {
    unsigned bit = 0;
    if (!Judgeable(r, bit)) return false;
    const Vector3 centre = r.GetTransform().Position();
    const float radius = r.BoundingRadius();
    for (const Camera* c : Camera::AllCameras())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && (c->CullingMask & bit) &&
            SphereInside(FrustumPlanes(*c), centre, radius))
            return true;
    return false;
}

bool VisibilitySystem::SeenByAny(const Renderer& r) const {
    unsigned bit = 0;
    if (!Judgeable(r, bit)) return false;
    const Vector3 centre = r.GetTransform().Position();
    const float radius = r.BoundingRadius();
    for (size_t i = 0; i < m_viewCount; ++i)
        if ((m_views[i].mask & bit) && SphereInside(m_views[i].planes, centre, radius)) return true;
    return false;
}

void VisibilitySystem::Notify(Renderer& r, const char* operation) {
    GameObject& go = r.GetGameObject();
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < go.Components().size(); ++i) {
        Component* c = go.Components()[i].get();
        if (c->IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Get().FindFor(*c);
        if (type && type->FindOperation(operation)) c->CallOperation(operation);
    }
}

void VisibilitySystem::Render() {
    const auto& all = Renderer::AllRenderers();
    if (std::none_of(all.begin(), all.end(), [](const Renderer* r) { return r->IsWatched(); })) return;
    m_viewCount = 0;
    for (const Camera* c : Camera::AllCameras()) {
        if (m_viewCount == m_views.size()) break;
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        m_views[m_viewCount++] = {FrustumPlanes(*c), c->CullingMask};
    }
    // By index: a handler may create or destroy renderers.
    for (size_t i = 0; i < all.size(); ++i) {
        Renderer& r = *all[i];
        if (!r.IsWatched()) continue;
        // A renderer that was switched off or lost its shape counts as unseen, so a visible one
        // still gets its "OnBecameInvisible".
        const bool seen = SeenByAny(r);
        if (seen == r.m_visible) continue;
        // Stored before the handlers run, and r is left alone after them, because a handler may
        // destroy it.
        r.m_visible = seen;
        Notify(r, seen ? "OnBecameVisible" : "OnBecameInvisible");
    }
}

}  // namespace engine
