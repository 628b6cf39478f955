#pragma once
// What a scene object looks like: a primitive shape with a size and a colour. The window front end
// draws it; headless it is data that tweens, levels and tests read and change.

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
};

}  // namespace engine
