#pragma once
// A surface that brushes paint on: an RGBA texture kept on the CPU, laid over the object's Quad
// (local xy) or Plane (local xz) renderer and multiplied with its colour when drawn. Brushes change
// texels; the count of texels whose alpha is still drawn (at least DrawnAlpha) is kept as they change,
// so that coverage reads cost nothing and the same numbers come out headless and in the window.
// The window renderer uploads the texture again whenever Version() has moved.
//
//   {"type": "Paintable", "Width": 256, "Height": 64, "FillColor": [1, 1, 1, 1]}

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class PaintMode { Paint, Erase };

class Paintable : public Component {
  public:
    static constexpr uint8_t DrawnAlpha = 128;

    int Width = 128;
    int Height = 128;
    Color FillColor = Color::White();

    // Every live paintable that is switched on, in the order they were switched on.
    static const std::vector<Paintable*>& All();

    // A new texture of the given size, filled with FillColor (for surfaces built by code; content
    // sets Width and Height before creation).
    void Resize(int width, int height);
    // Fills the whole texture (the content's fill on creation).
    void Fill(const Color& color);
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    Color GetPixel(int x, int y) const;
    // Sets one texel as it stands (no blending), for surfaces whose picture code draws texel by
    // texel (a cut-out shape); out-of-range texels are ignored.
    void SetPixel(int x, int y, const Color& color);
    uint32_t Version() const { return m_version; }
    // The texture's size, fixed on creation from Width and Height.
    int TextureWidth() const { return m_width; }
    int TextureHeight() const { return m_height; }
    int TexelCount() const { return m_width * m_height; }
    int DrawnTexels() const { return m_drawn; }
    // The fraction of texels whose alpha is still drawn.
    float Coverage() const { return TexelCount() > 0 ? float(m_drawn) / float(TexelCount()) : 0.f; }

    // Where a world point lies over the surface: in surface units (world lengths along the surface
    // from its lower-left corner) and its distance from the surface's plane.
    struct SurfacePoint {
        Vector2 position{0};
        float distance = 0;
    };
    SurfacePoint ToSurface(const Vector3& world) const;
    // World size of the whole surface.
    Vector2 SurfaceSize() const;

    // Paints (blends color over) or erases (clears alpha) every texel within radius surface units of
    // the segment from a to b (surface units); a == b stamps a disc.
    void PaintSegment(const Vector2& a, const Vector2& b, float radius, const Color& color, PaintMode mode);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply(int index, const uint8_t rgba[4], PaintMode mode);

    std::vector<uint8_t> m_pixels;  // rows from the bottom, RGBA8
    int m_width = 0, m_height = 0;
    int m_drawn = 0;
    uint32_t m_version = 0;
};

}  // namespace engine
