#pragma once
// What a scene object looks like: a primitive shape with a size and a colour. The window front end
// draws it; headless it is data that tweens, levels and tests read and change.
//
// IsVisible() says whether some camera saw it at the last frame's end (switched on, a shape, on a
// layer the camera draws, inside its view); the VisibilitySystem keeps it, headless too, and calls
// "OnBecameVisible" / "OnBecameInvisible" on the object's components as it changes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class Shape { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };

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

    bool IsVisible() const { return m_visible; }
    // Radius of a sphere round the object's origin that holds the whole shape, in world units.
    float BoundingRadius() const;
    // Every renderer that has been created and not yet destroyed.
    static const std::vector<Renderer*>& AllRenderers();

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class VisibilitySystem;
    bool m_visible = false;
};

}  // namespace engine
