#pragma once
// Judges the watched renderers (see Renderer) at the end of every frame, with or without a window: a
// renderer is visible when it is switched on, has a shape, and its bounding sphere lies inside the
// view of at least one camera that draws its layer. On a change it calls "OnBecameVisible" or
// "OnBecameInvisible" on each component of the renderer's object that has that operation.

#include <array>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class Renderer;

class VisibilitySystem : public EngineSystem {
  public:
    explicit VisibilitySystem(Engine&) {}

    void Render() override;

    // The six planes (normal inwards, distance) of a camera's view.
    static std::array<Vector4, 6> FrustumPlanes(const Camera& camera);
    static bool SphereInside(const std::array<Vector4, 6>& planes, const Vector3& centre, float radius);
    // Whether some camera sees the renderer now (for renderers nobody watches).
    static bool SeenNow(const Renderer& r);

  private:
    struct View {
        std::array<Vector4, 6> planes;
        unsigned mask;
    };
    static bool Judgeable(const Renderer& r, unsigned& layerBit);
    bool SeenByAny(const Renderer& r) const;
    static void Notify(Renderer& r, const char* operation);

    std::array<View, 16> m_views{};
    size_t m_viewCount = 0;
};

}  // namespace engine
