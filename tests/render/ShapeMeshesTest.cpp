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

// Closed shapes are culled by winding: a cylinder's two caps must turn the same way seen from
// outside, or one of them vanishes (a disc seen from below showed only half its rim).
TEST(ShapeMeshes, ACylindersCapsAreWoundTheSameWaySeenFromOutside) {
    engine::ShapeMeshes meshes;
    meshes.Build();
    const auto& v = meshes.Vertices();
    const auto& idx = meshes.Indices();
    const engine::ShapeRange& r = meshes.Range(engine::Shape::Cylinder);
    int turns[2][2] = {};  // [top, bottom][one way, the other]
    for (uint32_t i = r.firstIndex; i + 2 < r.firstIndex + r.indexCount; i += 3) {
        const engine::ShapeVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        if (std::fabs(a.normal[1]) < 0.99f) continue;  // the side
        float e1[3] = {b.position[0] - a.position[0], 0, b.position[2] - a.position[2]};
        float e2[3] = {c.position[0] - a.position[0], 0, c.position[2] - a.position[2]};
        float cross = e1[2] * e2[0] - e1[0] * e2[2];  // y of e1 x e2
        turns[a.normal[1] > 0 ? 0 : 1][cross * a.normal[1] > 0 ? 0 : 1]++;
    }
    EXPECT_GT(turns[0][0] + turns[0][1], 0);
    EXPECT_EQ(turns[0][0] * turns[0][1], 0) << "the top cap turns both ways";
    EXPECT_EQ(turns[0][0], turns[1][0]);
    EXPECT_EQ(turns[0][1], turns[1][1]);
}

}  // namespace
