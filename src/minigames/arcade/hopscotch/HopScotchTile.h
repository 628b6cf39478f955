#pragma once
// One tile of the hopscotch path. The level grows it in row by row (Show), asks which shape it shows
// (GetShape: the name of its first active marker) and breaks it under a falling character (Break).
// The safe tile of a row is IsGreen; its GreenShape marker names the shape to press for the row.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
}  // namespace engine

class HopScotchTile : public engine::Component {
  public:
    int Col = 0;
    int Row = 0;
    engine::Renderer* Square = nullptr;
    engine::Renderer* Sphere = nullptr;
    engine::Renderer* Triangle = nullptr;
    bool IsGreen = false;
    engine::Renderer* GreenShape = nullptr;
    // The surface's look while the tile stands (we have colours where a material would be).
    engine::Color PlaneIdleMat = engine::Color::White();
    engine::Renderer* Plane = nullptr;
    engine::Animator* Anim = nullptr;
    engine::GameObject* Tile = nullptr;

    void PlayStartAnim(int idx);
    void Show(float dura, float delay);
    // The shown marker's object name ("Square", "Sphere", "Triangle"), or "" when none is shown.
    const std::string& GetShape() const;
    void Break();
    bool IsBroken() const;

    // Shows only the marker of this shape (none for an unknown name).
    void SetShape(const std::string& shape);
};
