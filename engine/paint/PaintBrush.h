#pragma once
// A brush that paints on the Paintable surfaces near it while it is switched on: each frame, after
// every other update has moved it, it strokes from where it was the frame before to where it is now
// on every surface within Reach of both points (a stamp where it has just arrived), so a fast brush
// leaves an unbroken line. Paint blends Color over the surface; Erase clears the alpha (a guide line
// wiped away). Targets, when given, limits the surfaces it touches.
//
//   {"type": "PaintBrush", "Mode": "Erase", "Radius": 0.05, "Reach": 0.1}

#include <vector>

#include "engine/core/Component.h"
#include "engine/paint/Paintable.h"

namespace engine {

class PaintBrush : public Component {
  public:
    PaintMode Mode = PaintMode::Paint;
    engine::Color Color = engine::Color::Black();
    float Radius = 0.05f;  // world units
    float Reach = 0.1f;    // how far from a surface the brush still paints it
    std::vector<Paintable*> Targets;

    // Strokes now from the last point to the brush's position (LateUpdate calls it).
    void Stroke();

    void OnEnable() override { m_hasLast = false; }
    void LateUpdate() override { Stroke(); }

  private:
    void StrokeOn(Paintable& surface, const Vector3& from, const Vector3& to);

    Vector3 m_last{0};
    bool m_hasLast = false;
};

}  // namespace engine
