/*
 * Flattens a closed spline into a polygon in surface units and finds where a horizontal line cuts
 * it, so a row can be filled by parity.
 */
#include "minigames/contest/candycarving/CandyOutline.h"

#include <algorithm>

#include "engine/math/SplinePath.h"
#include "engine/paint/Paintable.h"

CandyOutline::CandyOutline(const engine::SplinePath& path, const engine::Paintable& surface) {
    m_points.reserve(Samples);
    for (int i = 0; i < Samples; ++i)
        m_points.push_back(surface.ToSurface(path.EvaluatePosition(double(i) / Samples)).position);
}

void CandyOutline::Crossings(float v, std::vector<float>& out) const {
    out.clear();
    const size_t n = m_points.size();
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2& a = m_points[i];
        const engine::Vector2& b = m_points[(i + 1) % n];
        // Half-open in v, so that a vertex on the line counts once.
        if ((a.y <= v) == (b.y <= v)) continue;
        // The skip above rules out a.y == b.y. Edge (0,0) to (4,2) at v = 0.5 gives 0 + 0.25 * 4 =
        // 1.
        out.push_back(a.x + (v - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(out.begin(), out.end());
}
