// The primitive meshes, at every level of detail: each fills the unit box its Renderer's Size scales,
// with sound triangles and unit normals; the capsule's halves are tagged for stretching.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShapeMeshes.h"

namespace {

TEST(ShapeMeshes, EveryShapeFillsTheUnitBoxWithValidTriangles) {
    engine::ShapeMeshes meshes;
    meshes.Build();
    struct Case {
        engine::Shape shape;
        float extent[3];  // half size along x, y, z
    };
    const Case cases[] = {
        {engine::Shape::Box, {0.5f, 0.5f, 0.5f}},     {engine::Shape::Sphere, {0.5f, 0.5f, 0.5f}},
        {engine::Shape::Capsule, {0.5f, 0.5f, 0.5f}}, {engine::Shape::Cylinder, {0.5f, 0.5f, 0.5f}},
        {engine::Shape::Plane, {0.5f, 0.f, 0.5f}},    {engine::Shape::Quad, {0.5f, 0.5f, 0.f}},
        {engine::Shape::Cone, {0.5f, 0.5f, 0.5f}},
    };
    const auto& v = meshes.Vertices();
    const auto& idx = meshes.Indices();
    for (int detail = 0; detail < engine::ShapeMeshes::kDetailLevels; ++detail)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "shape " << int(c.shape) << " detail " << detail);
            const engine::ShapeRange& r = meshes.Range(c.shape, detail);
            ASSERT_GT(r.indexCount, 0u);
            ASSERT_EQ(r.indexCount % 3, 0u);
            float lo[3] = {1, 1, 1}, hi[3] = {-1, -1, -1};
            for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; ++i) {
                ASSERT_LT(idx[i], v.size());
                const engine::ShapeVertex& p = v[idx[i]];
                float len = std::sqrt(p.normal[0] * p.normal[0] + p.normal[1] * p.normal[1] +
                                      p.normal[2] * p.normal[2]);
                EXPECT_NEAR(len, 1.f, 1e-4f);
                for (int a = 0; a < 3; ++a) {
                    lo[a] = std::min(lo[a], p.position[a]);
                    hi[a] = std::max(hi[a], p.position[a]);
                }
                if (c.shape == engine::Shape::Capsule) {
                    // The upper half moves up, the lower down; nothing stays in between.
                    EXPECT_EQ(p.cap, p.position[1] > 1e-4f ? 1.f : p.position[1] < -1e-4f ? -1.f : p.cap);
                    EXPECT_NE(p.cap, 0.f);
                } else {
                    EXPECT_EQ(p.cap, 0.f);
                }
            }
            for (int a = 0; a < 3; ++a) {
                EXPECT_NEAR(lo[a], -c.extent[a], 1e-4f) << "axis " << a;
                EXPECT_NEAR(hi[a], c.extent[a], 1e-4f) << "axis " << a;
            }
        }
    EXPECT_EQ(meshes.Range(engine::Shape::None).indexCount, 0u);
}

// Closed shapes are culled by winding: every triangle of every closed shape must turn the same way
// seen from outside, or a face vanishes from one side (a disc seen from below showed half its rim).
TEST(ShapeMeshes, EveryTriangleOfAClosedShapeTurnsTheSameWaySeenFromOutside) {
    engine::ShapeMeshes meshes;
    meshes.Build();
    const auto& v = meshes.Vertices();
    const auto& idx = meshes.Indices();
    for (int detail = 0; detail < engine::ShapeMeshes::kDetailLevels; ++detail)
        for (engine::Shape shape : {engine::Shape::Box, engine::Shape::Sphere, engine::Shape::Capsule,
                                    engine::Shape::Cylinder, engine::Shape::Cone}) {
            SCOPED_TRACE(testing::Message() << "shape " << int(shape) << " detail " << detail);
            const engine::ShapeRange& r = meshes.Range(shape, detail);
            int inward = 0, triangles = 0;
            for (uint32_t i = r.firstIndex; i + 2 < r.firstIndex + r.indexCount; i += 3) {
                const float* a = v[idx[i]].position;
                const float* b = v[idx[i + 1]].position;
                const float* c = v[idx[i + 2]].position;
                float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
                float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                              e1[0] * e2[1] - e1[1] * e2[0]};
                if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) < 1e-7f)
                    continue;  // the poles' slivers
                const float* normal = v[idx[i]].normal;
                inward += n[0] * normal[0] + n[1] * normal[1] + n[2] * normal[2] < 0;
                ++triangles;
            }
            EXPECT_GT(triangles, 0);
            EXPECT_EQ(inward, 0);
        }
}

// Round shapes grow finer with their size on screen, so that a facet never strays far from the true
// outline, and nothing large is drawn coarse.
TEST(ShapeMeshes, DetailGrowsWithTheSizeOnScreen) {
    using engine::ShapeMeshes;
    int last = 0;
    for (float radius : {0.f, 2.f, 9.f, 15.f, 30.f, 45.f, 200.f, 5000.f}) {
        int detail = ShapeMeshes::DetailFor(radius);
        EXPECT_GE(detail, last) << radius;
        last = detail;
        float stray = radius * (1 - std::cos(3.14159265f / float(ShapeMeshes::Slices(detail))));
        if (detail < ShapeMeshes::kFinest) {
            EXPECT_LT(stray, 1.f) << radius << " px at detail " << detail;
        }
    }
    EXPECT_EQ(ShapeMeshes::DetailFor(0), 0);
    EXPECT_EQ(ShapeMeshes::DetailFor(5000), ShapeMeshes::kFinest);
}

}  // namespace
