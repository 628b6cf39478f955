// The paint facility in the window: a brush wipes part of a painted strip, and the strip drawn on
// screen shows exactly the share the headless coverage counter reports; the texture goes to GL again
// only when it has changed. Also: switching a light off darkens what it lit. Skipped where no GL
// context exists.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GlFixture.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintCoverageCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace {

class PaintRenderTest : public GlFixture {
  protected:
    // The share of pixels in a screen box (inclusive) brighter than the black background.
    float BrightShare(int x0, int y0, int x1, int y1) const {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
        glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        int bright = 0;
        for (size_t i = 0; i < px.size(); i += 4) bright += (px[i] + px[i + 1] + px[i + 2]) > 150;
        return float(bright) / float(w * h);
    }
    int Brightness(int x, int y) const {
        unsigned char p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return p[0] + p[1] + p[2];
    }
};

TEST_F(PaintRenderTest, TheStripOnScreenShowsTheCoverageTheCounterReads) {
    WriteContent("Scenes/Test", R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -8],
       "components": [{"type": "Camera", "ClearColor": [0, 0, 0, 1]}]},
      {"name": "Strip", "components": [{"type": "Renderer", "Shape": "Quad", "Size": [4, 1, 1]},
                                       {"type": "Paintable", "Width": 256, "Height": 64},
                                       {"type": "PaintCoverageCounter"}]},
      {"name": "Brush", "position": [-2.6, 0, -0.05],
       "components": [{"type": "PaintBrush", "Mode": "Erase", "Radius": 0.7, "Reach": 0.2}]}
    ]})");
    engine->LoadSceneNow("Test");
    engine::GlRenderer& renderer = AddRenderer();
    auto* counter = engine->Find("Strip")->GetComponent<engine::PaintCoverageCounter>();
    auto& brush = engine->Find("Brush")->GetTransform();
    engine::Camera* camera = engine::Camera::Main();
    // The strip's box on screen, a pixel inside its edges.
    const engine::Vector3 lo = camera->WorldToScreenPoint({-2, -0.5f, 0}),
                          hi = camera->WorldToScreenPoint({2, 0.5f, 0});
    const int x0 = int(lo.x) + 2, y0 = int(lo.y) + 2, x1 = int(hi.x) - 2, y1 = int(hi.y) - 2;
    ASSERT_GT(x1 - x0, 50);

    for (float x = -2.6f; x <= -0.6f; x += 0.25f) {
        brush.SetPosition({x, 0.2f, -0.05f});
        Step();
    }
    const float coverage = counter->Coverage();
    EXPECT_GT(coverage, 0.4f);
    EXPECT_LT(coverage, 0.75f);
    EXPECT_NEAR(BrightShare(x0, y0, x1, y1), coverage, 0.03f);
    if (const char* shot = std::getenv("GAMENIGHT_TEST_SHOTS"))
        m_window.SavePng(std::string(shot) + "/paint.png");
    // The wiped left end shows the background, the untouched right end the paint.
    EXPECT_LT(Brightness(x0 + 3, (y0 + y1) / 2), 30);
    EXPECT_GT(Brightness(x1 - 3, (y0 + y1) / 2), 150);

    // Nothing changes: nothing is uploaded again.
    brush.GetGameObject().SetActive(false);
    Step();
    const int uploads = renderer.PaintTextureUploads();
    Step(5);
    EXPECT_EQ(renderer.PaintTextureUploads(), uploads);
    EXPECT_NEAR(BrightShare(x0, y0, x1, y1), counter->Coverage(), 0.03f);
}

TEST_F(PaintRenderTest, ALightSwitchedOffLeavesOnlyTheAmbientLight) {
    WriteContent("Scenes/Test", R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -8],
       "components": [{"type": "Camera", "ClearColor": [0, 0, 0, 1]}]},
      {"name": "Sun", "rotation": [50, 0, 0], "components": [{"type": "Light"}]},
      {"name": "Box", "components": [{"type": "Renderer", "Size": [3, 3, 3]}]}
    ]})");
    engine->LoadSceneNow("Test");
    AddRenderer();
    Step();
    const int lit = Brightness(m_width / 2, m_height / 2);
    engine->Find("Sun")->GetComponent<engine::Light>()->SetEnabled(false);
    Step();
    const int dark = Brightness(m_width / 2, m_height / 2);
    EXPECT_GT(lit, dark + 100);
    EXPECT_GT(dark, 0);  // the ambient light still shows the box
}

}  // namespace
