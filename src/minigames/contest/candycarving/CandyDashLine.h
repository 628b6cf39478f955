#pragma once
// Draws the dashed guide along the outline on its painted quad on creation: dashes of Dash length
// and Gap between them, Width wide, in Color, over a clear surface. The needle's brushes wipe them
// away; the coverage counters read what is left. List it after the Paintable on the same object.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class SplinePath;
}

class CandyDashLine : public engine::Component {
  public:
    engine::SplinePath* Outline = nullptr;
    float Dash = 0.08f;
    float Gap = 0.05f;
    float Width = 0.03f;
    engine::Color Color = engine::Color(0.35f, 0.18f, 0.05f, 1.f);

    void Awake() override;
};
