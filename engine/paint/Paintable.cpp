/*
 * Holds an RGBA byte image, row by row, that is painted in surface coordinates: world units from
 * the corner where u and v are 0. ToSurface maps a world point to them; PaintSegment finds the
 * texels they cover and blends each through Apply. m_drawn, the count of texels with alpha of at
 * least DrawnAlpha, is adjusted on each write and not recounted, and m_version rises when pixels
 * are written, so new code that writes pixels must keep both up. Enabled surfaces list themselves
 * for All.
 */
#include "engine/paint/Paintable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER_TYPE(Paintable, void, "Paintable") {
    type.Field("Width", &Paintable::Width);
    type.Field("Height", &Paintable::Height);
    type.Field("FillColor", &Paintable::FillColor);
}

namespace {
// Built on first use, so it exists by the time a surface enables. It holds plain pointers, which
// OnDisable must take out again.
std::vector<Paintable*>& Live() {
    static std::vector<Paintable*> all;
    return all;
}
uint8_t ToByte(float v) {
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128.
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.f));
}

// The renderer's shape size and whether the surface lies in local xz (a Plane) rather than xy.
struct SurfaceFrame {
    Vector3 size{1};
    bool floor = false;
};
SurfaceFrame FrameOf(const GameObject& go) {
    // Without a Renderer the surface is a 1 by 1 square in local xy.
    SurfaceFrame f;
    if (const auto* r = go.GetComponent<Renderer>()) {
        f.size = r->Size;
        f.floor = r->Shape == Shape::Plane;
    }
    return f;
}
}  // namespace

const std::vector<Paintable*>& Paintable::All() {
    return Live();
}

void Paintable::Awake() {
    Resize(Width, Height);
}

void Paintable::Resize(int width, int height) {
    Width = width;
    Height = height;
    // Storage is bounded while the fields keep what was asked for: Width 5000 gives 4096 columns.
    // The Fill below discards earlier painting.
    m_width = std::clamp(Width, 1, 4096);
    m_height = std::clamp(Height, 1, 4096);
    m_pixels.assign(size_t(m_width) * size_t(m_height) * 4, 0);
    Fill(FillColor);
}

void Paintable::OnEnable() {
    Live().push_back(this);
}
void Paintable::OnDisable() {
    std::erase(Live(), this);
}

void Paintable::Fill(const Color& c) {
    const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < m_pixels.size(); i += 4) std::copy(rgba, rgba + 4, m_pixels.begin() + long(i));
    // All texels now share one alpha, so either all count as drawn or none.
    m_drawn = rgba[3] >= DrawnAlpha ? TexelCount() : 0;
    ++m_version;
}

Color Paintable::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return Color::Clear();
    const uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Paintable::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
    uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    const bool wasDrawn = p[3] >= DrawnAlpha;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    // Adds 1, 0 or -1 as the texel crosses the threshold or stays on its side.
    m_drawn += int(p[3] >= DrawnAlpha) - int(wasDrawn);
    ++m_version;
}

Vector2 Paintable::SurfaceSize() const {
    const SurfaceFrame f = FrameOf(GetGameObject());
    const Vector3 scale = GetTransform().LossyScale();
    // Absolute, since a mirrored object has a negative scale.
    const float w = std::fabs(f.size.x * scale.x);
    const float h = f.floor ? std::fabs(f.size.z * scale.z) : std::fabs(f.size.y * scale.y);
    return {w, h};
}

Paintable::SurfacePoint Paintable::ToSurface(const Vector3& world) const {
    const SurfaceFrame f = FrameOf(GetGameObject());
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    const Vector3 scale = GetTransform().LossyScale();
    const Vector2 size = SurfaceSize();
    // Local coordinates run from -size/2 to size/2, so 0.5 on a size of 2 gives u = 0.75, and at
    // scale 3 that is 4.5 of 6 units. Nothing is clamped: a point beside the surface gets
    // coordinates outside it.
    const float u = f.size.x != 0 ? local.x / f.size.x + 0.5f : 0.5f;
    const float along = f.floor ? local.z : local.y;
    // Height off the surface, scaled to world units; being beside the surface does not add to it.
    const float depth = f.floor ? local.y * scale.y : local.z * scale.z;
    const float extent = f.floor ? f.size.z : f.size.y;
    const float v = extent != 0 ? along / extent + 0.5f : 0.5f;
    return {Vector2(u * size.x, v * size.y), std::fabs(depth)};
}

// Expects a valid index, and leaves raising m_version to the caller so that a stroke counts as one
// change.
void Paintable::Apply(int index, const uint8_t rgba[4], PaintMode mode) {
    uint8_t* p = &m_pixels[size_t(index) * 4];
    const bool wasDrawn = p[3] >= DrawnAlpha;
    if (mode == PaintMode::Erase) {
        // The colour bytes stay, and later half-transparent paint blends with them.
        p[3] = 0;
    } else {
        const int a = rgba[3], keep = 255 - a;
        // The 127 makes the integer division round to nearest. Alpha 128 over alpha 128 gives 128
        // + 64 = 192, and as a + keep is 255 the result cannot pass 255.
        for (int k = 0; k < 3; ++k) p[k] = uint8_t((rgba[k] * a + p[k] * keep + 127) / 255);
        p[3] = uint8_t(a + (p[3] * keep + 127) / 255);
    }
    m_drawn += int(p[3] >= DrawnAlpha) - int(wasDrawn);
}

void Paintable::PaintSegment(const Vector2& a, const Vector2& b, float radius, const Color& color,
                             PaintMode mode) {
    if (m_pixels.empty() || radius <= 0) return;
    const Vector2 size = SurfaceSize();
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 texel(size.x / float(m_width), size.y / float(m_height));
    const Vector2 lo = glm::min(a, b) - radius, hi = glm::max(a, b) + radius;
    // Clamped as floats first: a brush far along the surface's plane must not overflow an int.
    auto cell = [](float v, float step, int count) {
        // -1 and count stand for off the surface on either side; a stroke wholly outside then
        // leaves x0 > x1 or y0 > y1 and the call returns.
        return int(std::clamp(std::floor(v / step), -1.f, float(count)));
    };
    const int x0 = std::max(0, cell(lo.x, texel.x, m_width)),
              x1 = std::min(m_width - 1, cell(hi.x, texel.x, m_width));
    const int y0 = std::max(0, cell(lo.y, texel.y, m_height)),
              y1 = std::min(m_height - 1, cell(hi.y, texel.y, m_height));
    if (x0 > x1 || y0 > y1) return;
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab), r2 = radius * radius;
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Measuring from texel centres in world units keeps the brush round on stretched
            // texels. Each texel is visited once, so a stroke does not blend over itself.
            const Vector2 c((float(x) + 0.5f) * texel.x, (float(y) + 0.5f) * texel.y);
            // When a equals b there is no direction to project on; t = 0 makes the stroke a round
            // stamp.
            const float t = len2 > 0 ? Mathf::Clamp01(glm::dot(c - a, ab) / len2) : 0.f;
            const Vector2 d = c - (a + ab * t);
            if (glm::dot(d, d) > r2) continue;
            Apply(y * m_width + x, rgba, mode);
            changed = true;
        }
    }
    // A brush smaller than a texel can miss every centre, and then the version stays as it was.
    if (changed) ++m_version;
}

}  // namespace engine
