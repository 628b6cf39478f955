// Blend shapes that move bones: a weight moves each bone by its share of the shape from the rest
// pose, shapes add up, and a mesh whose weights stay put leaves its bones alone.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {
const char* kRod = R"({"name": "Rod", "components": [
    {"type": "SkinnedMeshRenderer", "Bones": ["A", "A/B"],
     "BlendShapes": [{"Name": "Bend", "Bones": [{"Rotation": [-10, 0, 0]}, {"Rotation": [-20, 0, 0]}]},
                     {"Name": "Stretch", "Bones": [{}, {"Position": [0, 1, 0]}]}]}],
  "children": [{"name": "A", "position": [0, 1, 0], "children": [{"name": "B", "position": [0, 1, 0]}]}]})";
}  // namespace

class SkinnedMeshRendererTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteContent("Rod", kRod);
        GameObject* rod = engine->Instantiate(*engine->GetContent().LoadTemplate("Rod"));
        mesh = rod->GetComponent<SkinnedMeshRenderer>();
        a = rod->GetTransform().Find("A");
        b = rod->GetTransform().Find("A/B");
    }
    SkinnedMeshRenderer* mesh = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
};

TEST_F(SkinnedMeshRendererTest, AWeightMovesEachBoneByItsShareFromRest) {
    ASSERT_EQ(mesh->BlendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Bend"), 0);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Twist"), -1);
    struct Case {
        float weight, angleA, angleB;
    };
    for (Case c : {Case{100, -10, -20}, Case{50, -5, -10}, Case{0, 0, 0}, Case{100, -10, -20}}) {
        mesh->SetBlendShapeWeight(0, c.weight);
        EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), c.weight);
        EXPECT_NEAR(Quat::Angle(a->LocalRotation(), Quat::Euler(c.angleA, 0, 0)), 0, 0.05) << c.weight;
        EXPECT_NEAR(Quat::Angle(b->LocalRotation(), Quat::Euler(c.angleB, 0, 0)), 0, 0.05) << c.weight;
        EXPECT_NEAR(b->LocalPosition().y, 1, 1e-5);
    }
    // The chain bends: the second bone sits where the first one's turn carries it.
    EXPECT_NEAR(b->Position().z, -std::sin(10 * Mathf::Deg2Rad), 1e-4);
}

TEST_F(SkinnedMeshRendererTest, ShapesAddUpAndUnknownIndicesAreIgnored) {
    mesh->SetBlendShapeWeight(1, 50);
    mesh->SetBlendShapeWeight(0, 100);
    EXPECT_NEAR(b->LocalPosition().y, 1.5, 1e-5);
    EXPECT_NEAR(Quat::Angle(b->LocalRotation(), Quat::Euler(-20, 0, 0)), 0, 0.05);
    mesh->SetBlendShapeWeight(7, 100);
    mesh->SetBlendShapeWeight(-1, 100);
    EXPECT_EQ(mesh->GetBlendShapeWeight(7), 0);
    // A weight set again to what it was does not touch the bones (a tween or code may have moved them).
    b->SetLocalPosition({0, 3, 0});
    mesh->SetBlendShapeWeight(0, 100);
    EXPECT_NEAR(b->LocalPosition().y, 3, 1e-5);
}
