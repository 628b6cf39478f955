#pragma once
// The shape's outline as something a ray can hit: on creation, a flat ribbon of mesh collider laid
// along the outline (Segments steps), Width across, on this object's layer. The needle's judge casts against that
// layer to tell carving on the line from carving beside it.

#include "engine/core/Component.h"

namespace engine {
class SplinePath;
}

class CandyOutlineArea : public engine::Component {
  public:
    engine::SplinePath* Outline = nullptr;
    float Width = 0.12f;
    int Segments = 64;

    void Awake() override;
};
