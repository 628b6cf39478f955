// The paint facility headless: a brush erasing along a path lowers the coverage step by step, a
// brush out of reach leaves the surface alone, painting blends colour, several counters weigh their
// surfaces by size, and a steady stroke allocates nothing.

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "EngineFixture.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintCoverageCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

class PaintTest : public EngineFixture {
  protected:
    // A 4 x 1 quad standing at the origin facing -z, 128 x 32 texels, fully drawn.
    Paintable& Strip(const char* name = "Strip", Vector3 at = Vector3(0)) {
        GameObject* go = engine->CreateGameObject(name);
        go->GetTransform().SetPosition(at);
        auto* r = go->AddComponent<Renderer>();
        r->Shape = Shape::Quad;
        r->Size = {4, 1, 1};
        auto* p = go->AddComponent<Paintable>();
        p->Resize(128, 32);
        return *p;
    }
    PaintBrush& Brush(PaintMode mode, float radius = 0.25f) {
        auto* b = engine->CreateGameObject("Brush")->AddComponent<PaintBrush>();
        b->Mode = mode;
        b->Radius = radius;
        return *b;
    }
};

TEST_F(PaintTest, CoverageFallsAsABrushErasesAlongAPath) {
    Paintable& strip = Strip();
    auto* counter = strip.GetGameObject().AddComponent<PaintCoverageCounter>();
    PaintBrush& brush = Brush(PaintMode::Erase, 0.6f);
    brush.GetTransform().SetPosition({-2.7f, 0, -0.05f});
    Step();
    EXPECT_FLOAT_EQ(counter->Coverage(), 1.f);
    // Across the strip, a tenth of its length a frame: the wiped band grows without gaps.
    float last = counter->Coverage();
    for (int i = 1; i <= 10; ++i) {
        brush.GetTransform().SetPosition({-2.f + 0.4f * float(i), 0, -0.05f});
        Step();
        const float now = counter->Coverage();
        EXPECT_LT(now, last) << "step " << i;
        last = now;
    }
    // The whole height is within the radius of the stroke's line: nothing is left.
    EXPECT_EQ(counter->Coverage(), 0.f);
    EXPECT_EQ(strip.GetPixel(64, 16).a, 0.f);
    EXPECT_EQ(strip.GetPixel(64, 16).r, 1.f);  // erasing takes the alpha, not the colour
}

TEST_F(PaintTest, ABrushPaintsOnlyWithinReachAndWhileSwitchedOn) {
    Paintable& strip = Strip();
    strip.Fill(Color::Clear());
    PaintBrush& brush = Brush(PaintMode::Paint, 0.1f);
    brush.Color = {1, 0, 0, 1};
    brush.Reach = 0.1f;
    brush.GetTransform().SetPosition({0, 0, -0.5f});  // half a unit in front: too far
    Step();
    EXPECT_EQ(strip.DrawnTexels(), 0);
    brush.GetTransform().SetPosition({0, 0, -0.05f});
    Step();
    EXPECT_GT(strip.DrawnTexels(), 0);
    // A disc of radius 0.1 on a 32-texels-a-unit surface: about pi * 3.2^2 texels.
    EXPECT_NEAR(strip.DrawnTexels(), 3.1416f * 3.2f * 3.2f, 8);
    EXPECT_EQ(strip.GetPixel(64, 16), Color(1, 0, 0, 1));
    const int before = strip.DrawnTexels();
    brush.SetEnabled(false);
    brush.GetTransform().SetPosition({1, 0, -0.05f});
    Step();
    EXPECT_EQ(strip.DrawnTexels(), before);
    // Switched on again elsewhere, it starts a new stroke there instead of joining the old point.
    brush.SetEnabled(true);
    Step();
    EXPECT_NEAR(strip.DrawnTexels(), 2 * before, 8);
}

TEST_F(PaintTest, HalfTransparentPaintBlendsOverTheSurface) {
    Paintable& strip = Strip();
    strip.Fill({0, 0, 1, 1});
    PaintBrush& brush = Brush(PaintMode::Paint);
    brush.Color = {1, 1, 1, 0.5f};
    brush.GetTransform().SetPosition({0, 0, 0});
    Step();
    const Color c = strip.GetPixel(64, 16);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 1.f, 0.01f);
    EXPECT_EQ(c.a, 1.f);
}

TEST_F(PaintTest, CountersTogetherWeighEachSurfaceByItsTexels) {
    Paintable& a = Strip("A");
    Paintable& b = Strip("B", {0, 5, 0});
    a.Fill(Color::Clear());
    auto* ca = a.GetGameObject().AddComponent<PaintCoverageCounter>();
    auto* cb = engine->CreateGameObject("CounterB")->AddComponent<PaintCoverageCounter>();
    cb->Surface = &b;
    std::vector<PaintCoverageCounter*> both = {ca, cb, nullptr};
    EXPECT_FLOAT_EQ(PaintCoverageCounter::Coverage(both), 0.5f);
    EXPECT_EQ(PaintCoverageCounter::Coverage(std::vector<PaintCoverageCounter*>{}), 0.f);
}

TEST_F(PaintTest, TargetsLimitTheSurfacesABrushTouches) {
    Paintable& a = Strip("A");
    Paintable& b = Strip("B");  // the same place
    PaintBrush& brush = Brush(PaintMode::Erase);
    brush.Targets = {&b};
    Step();
    EXPECT_EQ(a.Coverage(), 1.f);
    EXPECT_LT(b.Coverage(), 1.f);
}

TEST_F(PaintTest, SteadyStrokesAllocateNothing) {
    Paintable& strip = Strip();
    PaintBrush& brush = Brush(PaintMode::Erase, 0.05f);
    Step(3);
    float x = -2;
    uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 60; ++i) {
        brush.GetTransform().SetPosition({x += 0.05f, 0.2f * float(i % 3), 0});
        Step();
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_LT(strip.Coverage(), 1.f);
}

}  // namespace

TEST_F(PaintTest, SetPixelWritesATexelAndKeepsTheDrawnCount) {
    Paintable& strip = Strip();
    const int all = strip.TexelCount();
    const uint32_t version = strip.Version();
    strip.SetPixel(3, 4, Color(0.f, 1.f, 0.f, 0.f));
    EXPECT_EQ(strip.DrawnTexels(), all - 1);
    EXPECT_EQ(strip.GetPixel(3, 4).g, 1.f);
    EXPECT_NE(strip.Version(), version);
    strip.SetPixel(3, 4, Color::White());
    EXPECT_EQ(strip.DrawnTexels(), all);
    strip.SetPixel(-1, 0, Color::Clear());  // outside: ignored
    strip.SetPixel(128, 0, Color::Clear());
    EXPECT_EQ(strip.DrawnTexels(), all);
}
