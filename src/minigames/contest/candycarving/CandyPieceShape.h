#pragma once
// Cuts one piece of the candy out of its painted quad on creation: the texels of the disc (Radius
// around Centre) that lie inside the outline (Inside) or outside it, within the slice from
// FromAngle to ToAngle (degrees, counter-clockwise from the surface's +u), get Color; the rest is
// clear. The whole shape is Inside over 0..360. List it after the Paintable on the same object.
//
//   {"type": "CandyPieceShape", "Outline": "CandyPath", "Centre": "Candy", "Radius": 1.2,
//    "Inside": false, "FromAngle": 0, "ToAngle": 90, "Color": "#e0a040"}

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class SplinePath;
}

class CandyPieceShape : public engine::Component {
  public:
    engine::SplinePath* Outline = nullptr;
    engine::GameObject* Centre = nullptr;
    float Radius = 1;
    bool Inside = true;
    float FromAngle = 0;
    float ToAngle = 360;
    engine::Color Color = engine::Color::White();

    void Awake() override;
    // Whether a surface point (surface units) belongs to the piece, given whether it is inside
    // the outline (the slice's edges are taken on creation).
    bool Contains(const engine::Vector2& point, const engine::Vector2& centre, bool insideOutline) const;

  private:
    // The slice's edges, from its angles.
    engine::Vector2 m_from{1, 0}, m_to{1, 0};
};
