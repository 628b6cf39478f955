/*
 * Paints one piece of a shape into a texture when the object wakes. The outline becomes a polygon
 * in surface units, then each texel row in a box around the slice is walked from left to right,
 * flipping an inside flag at each crossing. Contains combines that flag with the disc and slice
 * tests to decide whether the texel gets the colour.
 */
#include "minigames/contest/candycarving/CandyPieceShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplinePath.h"
#include "engine/paint/Paintable.h"
#include "minigames/contest/candycarving/CandyOutline.h"

ENGINE_REGISTER_TYPE(CandyPieceShape, void, "CandyPieceShape") {
    type.Field("Outline", &CandyPieceShape::Outline);
    type.Field("Centre", &CandyPieceShape::Centre);
    type.Field("Radius", &CandyPieceShape::Radius, engine::FieldRange::Size());
    type.Field("Inside", &CandyPieceShape::Inside);
    type.Field("FromAngle", &CandyPieceShape::FromAngle, engine::FieldRange::Between(-360, 720, "an angle"));
    type.Field("ToAngle", &CandyPieceShape::ToAngle, engine::FieldRange::Between(-360, 720, "an angle"));
    type.Field("Color", &CandyPieceShape::Color);
}

namespace {
engine::Vector2 Direction(float degrees) {
    const float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}
// Positive when b lies counter-clockwise of a by less than a half turn, zero when they are
// parallel.
float Cross(const engine::Vector2& a, const engine::Vector2& b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

bool CandyPieceShape::Contains(const engine::Vector2& point, const engine::Vector2& centre,
                               bool insideOutline) const {
    if (insideOutline != Inside) return false;
    const engine::Vector2 d = point - centre;
    if (glm::dot(d, d) > Radius * Radius) return false;
    const float span = ToAngle - FromAngle;
    if (span >= 360) return true;
    // Within the slice: counter-clockwise of its first edge and clockwise of its last (a slice
    // wider than a half turn is the rest of the disc outside the narrower one).
    const engine::Vector2 &from = m_from, &to = m_to;
    const bool inNarrow = Cross(from, d) >= 0 && Cross(d, to) > 0;
    // For a wide slice the gap from m_to round to m_from is tested and negated. With 0 to 270
    // degrees, d = (1,-1) makes both cross products 1, so it falls in the gap and is rejected. The
    // first edge belongs to the slice and the last does not, so neighbours sharing an edge do not
    // both claim it.
    return span <= 180 ? inNarrow : !(Cross(to, d) >= 0 && Cross(d, from) > 0);
}

void CandyPieceShape::Awake() {
    auto* surface = GetComponent<engine::Paintable>();
    if (!surface || !Outline || !Centre) return;
    // Content starts the surface clear; only a drawn fill needs wiping.
    if (surface->DrawnTexels() > 0) surface->Fill(engine::Color::Clear());
    // Contains reads these edges, so they must be set before the texel loop.
    m_from = Direction(FromAngle);
    m_to = Direction(ToAngle);
    const CandyOutline outline(*Outline, *surface);
    const engine::Vector2 centre = surface->ToSurface(Centre->GetTransform().Position()).position;
    const engine::Vector2 size = surface->SurfaceSize();
    const int w = surface->TextureWidth(), h = surface->TextureHeight();
    // The texel steps below are divisors, so an empty surface has to stop here.
    if (size.x <= 0 || size.y <= 0) return;
    // Only the texels the slice of the disc can reach are looked at: its corners and its rim.
    engine::Vector2 lo = centre, hi = centre;
    const float span = std::min(ToAngle - FromAngle, 360.f);
    for (int i = 0; i <= 16; ++i) {
        const engine::Vector2 rim = centre + Direction(FromAngle + span * float(i) / 16.f) * Radius;
        lo = glm::min(lo, rim);
        hi = glm::max(hi, rim);
    }
    // Beyond a quarter turn the box is simply that of the full disc.
    if (span > 90) {
        lo = glm::min(lo, centre - engine::Vector2(Radius));
        hi = glm::max(hi, centre + engine::Vector2(Radius));
    }
    // Clamping keeps a disc that overhangs the surface within the texture: with a step of 0.1,
    // 0.35 gives texel 3 and -0.2 gives 0.
    auto texel = [](float v, float step, int count) { return std::clamp(int(v / step), 0, count - 1); };
    const float tw = size.x / float(w), th = size.y / float(h);
    const int x0 = texel(lo.x, tw, w), x1 = texel(hi.x, tw, w);
    const int y0 = texel(lo.y, th, h), y1 = texel(hi.y, th, h);
    std::vector<float> crossings;
    for (int y = y0; y <= y1; ++y) {
        const float v = (float(y) + 0.5f) * th;
        outline.Crossings(v, crossings);
        size_t next = 0;
        bool inside = false;
        for (int x = x0; x <= x1; ++x) {
            const float u = (float(x) + 0.5f) * tw;
            // Takes in every crossing up to this texel's centre, so a row starting at x0 in the
            // middle of the shape still gets the right parity. With crossings at 1 and 3, u = 0.5
            // is outside, 2 inside and 4 outside.
            while (next < crossings.size() && crossings[next] <= u) {
                inside = !inside;
                ++next;
            }
            if (Contains({u, v}, centre, inside)) surface->SetPixel(x, y, Color);
        }
    }
}
