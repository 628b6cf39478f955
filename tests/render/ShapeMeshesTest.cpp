// The primitive meshes: each fills the unit box its Renderer's Size scales, with sound triangles and
// unit normals; the capsule's halves are tagged for stretching.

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
    };
    const auto& v = meshes.Vertices();
    const auto& idx = meshes.Indices();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape));
        const engine::ShapeRange& r = meshes.Range(c.shape);
        ASSERT_GT(r.indexCount, 0u);
        ASSERT_EQ(r.indexCount % 3, 0u);
        float lo[3] = {1, 1, 1}, hi[3] = {-1, -1, -1};
        for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; ++i) {
            ASSERT_LT(idx[i], v.size());
            const engine::ShapeVertex& p = v[idx[i]];
            float len =
                std::sqrt(p.normal[0] * p.normal[0] + p.normal[1] * p.normal[1] + p.normal[2] * p.normal[2]);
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

}  // namespace
