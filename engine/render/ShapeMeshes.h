#pragma once
// The triangle meshes of the primitive shapes a Renderer names, generated once when the GL renderer
// starts. Each fits the unit box [-0.5, 0.5]^3 so that a Renderer's Size is its bounding box. The
// capsule's vertices carry which cap they belong to (-1, 0, +1), so that the vertex shader can
// stretch its middle without squashing its round ends. The round shapes come in a few levels of
// detail, from a coarse one for what is a few pixels across on screen to the finest for what fills
// it: a software rasteriser pays for every triangle, and a small head needs no 768 of them. Pure
// data: tests can check it headless.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct ShapeVertex {
    float position[3];
    float normal[3];
    float cap;
};

struct ShapeRange {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class ShapeMeshes {
  public:
    static constexpr int kShapeCount = 8;  // Shape::None .. Shape::Cone
    static constexpr int kDetailLevels = 4;
    static constexpr int kFinest = kDetailLevels - 1;

    // The level of detail for a round shape whose radius on screen is this many pixels: the coarsest
    // whose facets stray less than a pixel from the true outline.
    static int DetailFor(float radiusPixels);
    // Slices round the axis of the round shapes at a level of detail.
    static int Slices(int detail);

    // Builds every shape into one vertex and one index list.
    void Build();
    const std::vector<ShapeVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    // Boxes, planes and quads are the same at every level.
    const ShapeRange& Range(Shape s, int detail = kFinest) const {
        return m_ranges[static_cast<size_t>(detail)][static_cast<size_t>(s)];
    }

  private:
    void Begin(Shape s, int detail);
    void End(Shape s, int detail);
    uint32_t Vertex(float px, float py, float pz, float nx, float ny, float nz, float cap = 0);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddBox();
    void AddSphere(bool capsule, int slices, int stacks);
    void AddCylinder(int slices);
    void AddPlane();
    void AddQuad();
    void AddCone(int slices);

    std::vector<ShapeVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::array<std::array<ShapeRange, kShapeCount>, kDetailLevels> m_ranges{};
};

}  // namespace engine
