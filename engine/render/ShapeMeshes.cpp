#include "engine/render/ShapeMeshes.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// Per level of detail: slices around the y axis, stacks pole to pole (even, for the capsule's
// equator), and the largest radius in pixels it serves. A facet of n slices strays r (1 - cos(pi/n))
// from the circle: under three quarters of a pixel up to each radius.
struct Detail {
    int slices, stacks;
    float maxRadiusPixels;
};
constexpr Detail kDetails[ShapeMeshes::kDetailLevels] = {{8, 6, 10}, {12, 8, 22}, {16, 12, 40}, {24, 16, 0}};
}  // namespace

int ShapeMeshes::DetailFor(float radiusPixels) {
    for (int d = 0; d < kFinest; ++d)
        if (radiusPixels < kDetails[d].maxRadiusPixels) return d;
    return kFinest;
}

int ShapeMeshes::Slices(int detail) {
    return kDetails[detail].slices;
}

void ShapeMeshes::Build() {
    m_vertices.clear();
    m_indices.clear();
    m_ranges = {};
    Begin(Shape::Box, kFinest);
    AddBox();
    End(Shape::Box, kFinest);
    Begin(Shape::Plane, kFinest);
    AddPlane();
    End(Shape::Plane, kFinest);
    Begin(Shape::Quad, kFinest);
    AddQuad();
    End(Shape::Quad, kFinest);
    for (int d = 0; d < kDetailLevels; ++d) {
        for (Shape flat : {Shape::Box, Shape::Plane, Shape::Quad}) m_ranges[d][size_t(flat)] = Range(flat);
        const Detail& detail = kDetails[d];
        Begin(Shape::Sphere, d);
        AddSphere(false, detail.slices, detail.stacks);
        End(Shape::Sphere, d);
        Begin(Shape::Capsule, d);
        AddSphere(true, detail.slices, detail.stacks);
        End(Shape::Capsule, d);
        Begin(Shape::Cylinder, d);
        AddCylinder(detail.slices);
        End(Shape::Cylinder, d);
        Begin(Shape::Cone, d);
        AddCone(detail.slices);
        End(Shape::Cone, d);
    }
}

void ShapeMeshes::Begin(Shape s, int detail) {
    m_ranges[size_t(detail)][size_t(s)].firstIndex = uint32_t(m_indices.size());
}

void ShapeMeshes::End(Shape s, int detail) {
    ShapeRange& r = m_ranges[size_t(detail)][size_t(s)];
    r.indexCount = uint32_t(m_indices.size()) - r.firstIndex;
}

uint32_t ShapeMeshes::Vertex(float px, float py, float pz, float nx, float ny, float nz, float cap) {
    m_vertices.push_back({{px, py, pz}, {nx, ny, nz}, cap});
    return uint32_t(m_vertices.size() - 1);
}

void ShapeMeshes::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m_indices.insert(m_indices.end(), {a, b, c, a, c, d});
}

void ShapeMeshes::AddBox() {
    // Per face: the normal's axis and two in-plane axes; four corners each, so that edges stay sharp.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.f, 1.f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            uint32_t first = 0;
            for (int corner = 0; corner < 4; ++corner) {
                float p[3], n[3] = {0, 0, 0};
                p[axis] = 0.5f * sign;
                p[u] = (corner == 1 || corner == 2) ? 0.5f : -0.5f;
                p[v] = (corner >= 2) ? 0.5f : -0.5f;
                n[axis] = sign;
                uint32_t i = Vertex(p[0], p[1], p[2], n[0], n[1], n[2]);
                if (corner == 0) first = i;
            }
            // Corners run counter-clockwise about +axis; the faces on the negative side are wound
            // the other way so that every face has the same winding seen from outside.
            if (sign > 0)
                Quad(first, first + 1, first + 2, first + 3);
            else
                Quad(first, first + 3, first + 2, first + 1);
        }
    }
}

void ShapeMeshes::AddSphere(bool capsule, int slices, int stacks) {
    // A sphere of radius 0.5; the capsule's halves are tagged so the shader can pull them apart,
    // with the equator ring doubled so that the stretched middle has straight sides.
    uint32_t base = uint32_t(m_vertices.size());
    int rows = 0;
    for (int stack = 0; stack <= stacks; ++stack) {
        float phi = kPi * float(stack) / float(stacks);  // from the top pole
        int copies = (capsule && stack == stacks / 2) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            float cap = 0;
            if (capsule) cap = (stack < stacks / 2 || (stack == stacks / 2 && copy == 0)) ? 1.f : -1.f;
            for (int slice = 0; slice <= slices; ++slice) {
                float theta = 2 * kPi * float(slice) / float(slices);
                float nx = std::sin(phi) * std::cos(theta), ny = std::cos(phi),
                      nz = std::sin(phi) * std::sin(theta);
                Vertex(0.5f * nx, 0.5f * ny, 0.5f * nz, nx, ny, nz, cap);
            }
            ++rows;
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int slice = 0; slice < slices; ++slice) {
            uint32_t a = base + uint32_t(r * (slices + 1) + slice);
            uint32_t b = a + slices + 1;
            Quad(a, a + 1, b + 1, b);
        }
    }
}

void ShapeMeshes::AddCylinder(int slices) {
    uint32_t side = uint32_t(m_vertices.size());
    for (int slice = 0; slice <= slices; ++slice) {
        float theta = 2 * kPi * float(slice) / float(slices);
        float c = std::cos(theta), s = std::sin(theta);
        Vertex(0.5f * c, 0.5f, 0.5f * s, c, 0, s);
        Vertex(0.5f * c, -0.5f, 0.5f * s, c, 0, s);
    }
    for (int slice = 0; slice < slices; ++slice) {
        uint32_t a = side + uint32_t(slice * 2);
        Quad(a, a + 2, a + 3, a + 1);
    }
    for (float sign : {1.f, -1.f}) {
        uint32_t center = Vertex(0, 0.5f * sign, 0, 0, sign, 0);
        for (int slice = 0; slice <= slices; ++slice) {
            float theta = 2 * kPi * float(slice) / float(slices);
            Vertex(0.5f * std::cos(theta), 0.5f * sign, 0.5f * std::sin(theta), 0, sign, 0);
        }
        // Both caps wound like the side seen from outside: the top one runs the other way round.
        for (int slice = 0; slice < slices; ++slice) {
            uint32_t a = center + 1 + uint32_t(slice), b = a + 1;
            if (sign > 0)
                m_indices.insert(m_indices.end(), {center, b, a});
            else
                m_indices.insert(m_indices.end(), {center, a, b});
        }
    }
}

void ShapeMeshes::AddCone(int slices) {
    // The side slopes from the rim (radius 0.5 at y = -0.5) to the tip (y = 0.5); its normals lean
    // up by the slope. The tip is one vertex per slice, so that each slice keeps its own normal.
    const float ny = 0.5f, scale = 1.f / std::sqrt(1.f + ny * ny);
    uint32_t side = uint32_t(m_vertices.size());
    for (int slice = 0; slice <= slices; ++slice) {
        float theta = 2 * kPi * float(slice) / float(slices);
        float mid = 2 * kPi * (float(slice) + 0.5f) / float(slices);
        float c = std::cos(theta), s = std::sin(theta);
        Vertex(0, 0.5f, 0, std::cos(mid) * scale, ny * scale, std::sin(mid) * scale);
        Vertex(0.5f * c, -0.5f, 0.5f * s, c * scale, ny * scale, s * scale);
    }
    // Wound like the cylinder's side, whose top edge here has shrunk to the tip.
    for (int slice = 0; slice < slices; ++slice) {
        uint32_t a = side + uint32_t(slice * 2);
        m_indices.insert(m_indices.end(), {a, a + 3, a + 1});
    }
    uint32_t center = Vertex(0, -0.5f, 0, 0, -1, 0);
    for (int slice = 0; slice <= slices; ++slice) {
        float theta = 2 * kPi * float(slice) / float(slices);
        Vertex(0.5f * std::cos(theta), -0.5f, 0.5f * std::sin(theta), 0, -1, 0);
    }
    for (int slice = 0; slice < slices; ++slice) {
        uint32_t a = center + 1 + uint32_t(slice), b = a + 1;
        m_indices.insert(m_indices.end(), {center, a, b});
    }
}

void ShapeMeshes::AddPlane() {
    // Lies in xz facing up, as a floor.
    uint32_t a = Vertex(-0.5f, 0, -0.5f, 0, 1, 0);
    Vertex(0.5f, 0, -0.5f, 0, 1, 0);
    Vertex(0.5f, 0, 0.5f, 0, 1, 0);
    Vertex(-0.5f, 0, 0.5f, 0, 1, 0);
    Quad(a, a + 1, a + 2, a + 3);
}

void ShapeMeshes::AddQuad() {
    // Stands in xy facing -z, towards a camera that looks along +z at it.
    uint32_t a = Vertex(-0.5f, -0.5f, 0, 0, 0, -1);
    Vertex(0.5f, -0.5f, 0, 0, 0, -1);
    Vertex(0.5f, 0.5f, 0, 0, 0, -1);
    Vertex(-0.5f, 0.5f, 0, 0, 0, -1);
    Quad(a, a + 1, a + 2, a + 3);
}

}  // namespace engine
