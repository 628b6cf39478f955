#pragma once
// What a scene object looks like: a primitive shape with a size and a colour. The window front end
// draws it; headless it is data that tweens, levels and tests read and change.
//
// IsVisible() says whether some camera sees it (switched on, a shape, on a layer the camera draws,
// inside its view), headless too. A renderer whose object has a component with the operation
// "OnBecameVisible" or "OnBecameInvisible" is watched: the VisibilitySystem judges it at the end of
// every frame and calls those operations as it changes, and IsVisible() reads that judgement. Others
// are judged only when asked, so that a crowd of moving shapes costs nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// A cone stands on its base (diameter Size.x by Size.z at -y) with its tip at +y.
enum class Shape { None, Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone };

class Renderer : public Component {
public:
    engine::Shape Shape = engine::Shape::Box;
    Vector3 Size{1, 1, 1};  // in local units, before the object's scale
    engine::Color Color = engine::Color::White();
    engine::Color EmissionColor = engine::Color::Clear();
    bool CastShadows = true;

    engine::Color GetColor() const { return Color; }
    void SetColor(const engine::Color& c) { Color = c; }
    float GetAlpha() const { return Color.a; }
    void SetAlpha(float a) { Color.a = a; }

    bool IsVisible() const;
    // Judged every frame from now on (components that hear the visibility operations call it when
    // they come after the renderer).
    void WatchVisibility() { m_watched = true; }
    bool IsWatched() const { return m_watched; }
    // Radius of a sphere round the object's origin that holds the whole shape, in world units.
    float BoundingRadius() const;
    // Every renderer that has been created and not yet destroyed.
    static const std::vector<Renderer*>& AllRenderers();

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class VisibilitySystem;
    bool m_visible = false;
    bool m_watched = false;
};

}  // namespace engine
