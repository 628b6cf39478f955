// The GL renderer in this process, on SDL's offscreen driver: which objects it draws, and that a
// steady frame of 3D, particles, labels and UI allocates nothing. Skipped where no GL context exists.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "EngineFixture.h"
#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"
#include "minigames/common/TextLabelProbe.h"

namespace {

class GlRendererTest : public GlFixture {
  protected:
    engine::GlRenderer& Start(const std::string& scene) {
        WriteContent("Scenes/Test", scene);
        engine->LoadSceneNow("Test");
        AddRenderer();
        m_renderer->SetLabelProbe(TextLabelProbe);
        return *m_renderer;
    }

    // The RGBA of the pixel in the middle of the window, once the drawing has ended.
    std::array<int, 4> CentrePixel() const {
        glFinish();
        unsigned char px[4] = {};
        glReadPixels(m_width / 2, m_height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return {px[0], px[1], px[2], px[3]};
    }
};

TEST_F(GlRendererTest, DrawsOnlyActiveEnabledVisibleRenderersTheCameraSees) {
    engine::GlRenderer& r = Start(R"({"objects": [
      {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "CullingMask": 1}]},
      {"name": "Shown", "components": [{"type": "Renderer"}]},
      {"name": "Glass", "components": [{"type": "Renderer", "Color": [1, 1, 1, 0.5]}]},
      {"name": "Invisible", "components": [{"type": "Renderer", "Color": [1, 1, 1, 0]}]},
      {"name": "NoShape", "components": [{"type": "Renderer", "Shape": "None"}]},
      {"name": "Off", "components": [{"type": "Renderer", "enabled": false}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Renderer"}]},
      {"name": "Parent", "active": false, "children": [{"name": "Child", "components": [{"type": "Renderer"}]}]},
      {"name": "OtherLayer", "layer": 3, "components": [{"type": "Renderer"}]}
    ]})");
    Step();
    EXPECT_EQ(r.ObjectsDrawn(), 2);
    // A second camera draws what it sees again, over the first.
    engine->Find("Cam")->AddComponent<engine::Camera>()->CullingMask = 0xffffffffu;
    Step();
    EXPECT_EQ(r.ObjectsDrawn(), 2 + 3);
}

// Every solid shape shows its near side and hides what is inside it (round shapes were once drawn
// inside out: their far half only, so a plate through the middle showed through).
TEST_F(GlRendererTest, ASolidShapeHidesAPlateThroughItsMiddle) {
    for (const char* shape : {"Box", "Sphere", "Cylinder", "Capsule"}) {
        SCOPED_TRACE(shape);
        WriteContent(std::string("Scenes/Solid") + shape, std::string(R"({"objects": [
          {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "CullingMask": 1}]},
          {"name": "Solid", "scale": [3, 3, 3], "components": [{"type": "Renderer", "Shape": ")") +
                                                              shape + R"(", "Color": [1, 0, 0, 1]}]},
          {"name": "Plate", "scale": [1, 1, 0.05], "components": [{"type": "Renderer", "Color": [0, 0, 1, 1]}]}
        ]})");
        engine->LoadSceneNow(std::string("Solid") + shape);
        if (!m_renderer) AddRenderer();
        Step();
        const std::array<int, 4> px = CentrePixel();
        EXPECT_GT(int(px[0]), 100) << "red expected in the middle, got " << int(px[0]) << " " << int(px[1])
                                   << " " << int(px[2]);
        EXPECT_LT(int(px[2]), 60);
    }
}

// Opaque shapes are drawn near to far and translucent ones far to near, but shapes at the same depth
// keep the scene's order whatever the sort does with many equal keys: a decal laid over another in
// the same plane stays on top. Forty quads in one place, the last one green.
TEST_F(GlRendererTest, ShapesAtTheSameDepthAreDrawnInSceneOrder) {
    for (float alpha : {1.f, 0.999f}) {
        SCOPED_TRACE(alpha < 1 ? "translucent" : "opaque");
        std::string scene = R"({"objects": [
          {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
        for (int i = 0; i < 40; ++i)
            scene += std::string(R"(, {"name": "Q", "components": [{"type": "Renderer", "Shape": "Quad",
              "Size": [4, 4, 1], "Color": [0, 0, 0, )") +
                     std::to_string(alpha) + R"(], "EmissionColor": )" +
                     (i == 39 ? "[0, 1, 0, 1]" : "[1, 0, 0, 1]") + "}]}";
        scene += "]}";
        std::string name = alpha < 1 ? "Translucent" : "Opaque";
        WriteContent("Scenes/" + name, scene);
        engine->LoadSceneNow(name);
        if (!m_renderer) AddRenderer();
        Step();
        const std::array<int, 4> px = CentrePixel();
        EXPECT_LT(int(px[0]), 10) << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
        EXPECT_GT(int(px[1]), 240);
    }
}

// A frame laid over a pane as its child, their front faces in one plane (sizes in halves, so that
// both faces land on the same depth exactly): the frame's centre is nearer the eye, yet it must not
// be drawn before the pane, or the pane would win where they meet.
TEST_F(GlRendererTest, APartInThePlaneOfItsParentsFaceShowsOverIt) {
    Start(R"({"objects": [
      {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Pane", "components": [{"type": "Renderer", "Size": [2, 2, 0.5],
        "Color": [0, 0, 0, 1], "EmissionColor": [1, 0, 0, 1]}],
       "children": [{"name": "Frame", "position": [0, 0, -0.125], "components": [{"type": "Renderer",
        "Size": [4, 4, 0.25], "Color": [0, 0, 0, 1], "EmissionColor": [0, 1, 0, 1]}]}]}
    ]})");
    Step();
    const std::array<int, 4> px = CentrePixel();
    EXPECT_LT(int(px[0]), 10) << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
    EXPECT_GT(int(px[1]), 240);
}

TEST_F(GlRendererTest, SteadyFramesAllocateNothing) {
    Start(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Box", "components": [{"type": "Renderer", "Shape": "Capsule", "Size": [1, 2, 1]}]},
      {"name": "Glass", "position": [0, 0, -1], "components": [{"type": "Renderer", "Shape": "Quad", "Color": [0, 0, 1, 0.5]}]},
      {"name": "Label", "position": [0, 2, 0], "components": [{"type": "TextLabel3D", "Text": "42"}]},
      {"name": "Fx", "components": [{"type": "ParticleSystem", "MaxParticles": 50, "EmissionRate": 100,
                                     "StartLifetime": 0.3, "StartSize": 0.2}]},
      {"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
       "children": [{"name": "Bar", "components": [{"type": "RectTransform", "SizeDelta": [400, 60]},
                      {"type": "Image", "Type": "Filled", "FillMethod": "Radial360", "FillAmount": 0.6}]},
                    {"name": "Score", "components": [{"type": "RectTransform", "SizeDelta": [400, 100]},
                      {"type": "Text", "String": "LEVEL 1\nwrapped words in a box", "FontSize": 40}]}]}
    ]})");
    Step(60);
    uint64_t before = testing_support::AllocationCount();
    Step(30);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

}  // namespace
