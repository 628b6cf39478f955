#pragma once
// The triangle meshes of the primitive shapes a Renderer names, generated once when the GL renderer
// starts. Each fits the unit box [-0.5, 0.5]^3 so that a Renderer's Size is its bounding box. The
// capsule's vertices carry which cap they belong to (-1, 0, +1), so that the vertex shader can
// stretch its middle without squashing its round ends. Pure data: tests can check it headless.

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

    // Builds every shape into one vertex and one index list.
    void Build();
    const std::vector<ShapeVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const ShapeRange& Range(Shape s) const { return m_ranges[static_cast<size_t>(s)]; }

  private:
    void Begin(Shape s);
    void End(Shape s);
    uint32_t Vertex(float px, float py, float pz, float nx, float ny, float nz, float cap = 0);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddBox();
    void AddSphere(bool capsule);
    void AddCylinder();
    void AddPlane();
    void AddQuad();
    void AddCone();

    std::vector<ShapeVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::array<ShapeRange, kShapeCount> m_ranges{};
};

}  // namespace engine
