#pragma once
// The shape's outline sampled once into the plane of a painted surface: a closed polygon in surface
// units (Paintable::ToSurface), for the pieces that cut themselves out of it and the dashed guide.

#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Paintable;
class SplinePath;
}  // namespace engine

class CandyOutline {
  public:
    static constexpr int Samples = 160;

    CandyOutline(const engine::SplinePath& path, const engine::Paintable& surface);

    const std::vector<engine::Vector2>& Points() const { return m_points; }
    // The crossings of the polygon with the horizontal line at v, sorted (even-odd spans inside).
    void Crossings(float v, std::vector<float>& out) const;

  private:
    std::vector<engine::Vector2> m_points;
};
