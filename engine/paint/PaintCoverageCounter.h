#pragma once
// Reads how much of a Paintable is still drawn: the fraction of its texels whose alpha is at least
// Paintable::DrawnAlpha. Several counters read together weigh each surface by its texel count.
// Surface is the paintable it measures; without one, the paintable on its own object.

#include <span>

#include "engine/core/Component.h"

namespace engine {

class Paintable;

class PaintCoverageCounter : public Component {
  public:
    Paintable* Surface = nullptr;

    Paintable* Target() const;
    // 0 when there is nothing to measure.
    float Coverage() const;
    // Drawn texels over all texels of every counter's surface.
    static float Coverage(std::span<PaintCoverageCounter* const> counters);
};

}  // namespace engine
