// The two-camera blend effect drawn by the GL renderer on SDL's offscreen driver: two cameras look
// at boxes of different colours far apart, and the screen shows the first camera's picture blended
// with the second's. Skipped where no GL context exists.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "GlFixture.h"
#include "engine/content/Content.h"
#include "engine/render/BlendMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "gameflow/CameraTransition.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Main sees a red box on blue, Second (drawn first by depth) a green box on black. The boxes are
// black and emit their colour, so that lighting leaves it exact.
const char* kScene = R"({"objects": [{"name": "Rig", "children": [
  {"name": "Main", "position": [0, 0, -10], "components": [{"type": "Camera", "ClearColor": [0, 0, 1, 1]},
    {"type": "CameraTransition", "material": {"asset": "Table/Blend"}, "SecondCamera": "Rig/Second"}]},
  {"name": "Second", "position": [100, 0, -10],
   "components": [{"type": "Camera", "Depth": -1, "ClearColor": [0, 0, 0, 1]}]},
  {"name": "Red", "components": [{"type": "Renderer", "Size": [4, 4, 4], "Color": [0, 0, 0, 1],
                                  "EmissionColor": [1, 0, 0, 1]}]},
  {"name": "Green", "position": [100, 0, 0], "components": [{"type": "Renderer", "Size": [4, 4, 4],
                                  "Color": [0, 0, 0, 1], "EmissionColor": [0, 1, 0, 1]}]}
]}]})";

class CameraTransitionRenderTest : public GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        WriteContent("Table/Blend", R"({"type": "BlendMaterial", "Amount": 0.5})");
        WriteContent("Scenes/Test", kScene);
        engine->LoadSceneNow("Test");
        AddRenderer();
        transition = engine->Find("Main")->GetComponent<CameraTransition>();
        material = engine->GetContent().Load<engine::BlendMaterial>("Table/Blend");
    }
    Rgb Pixel(int x, int y) const {
        unsigned char p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
    Rgb Centre() const { return Pixel(m_width / 2, m_height / 2); }
    // A camera drawn before Main that only clears the screen white.
    void AddWhiteCameraBehind() {
        auto* back = engine->CreateGameObject("Back")->AddComponent<engine::Camera>();
        back->Depth = -5;
        back->ClearColor = engine::Color(1, 1, 1, 1);
        back->CullingMask = 0;
    }
    Rgb Corner() const { return Pixel(4, 4); }

    CameraTransition* transition = nullptr;
    engine::BlendMaterial* material = nullptr;
};

void ExpectNear(const Rgb& got, const Rgb& want) {
    EXPECT_NEAR(got.r, want.r, 3);
    EXPECT_NEAR(got.g, want.g, 3);
    EXPECT_NEAR(got.b, want.b, 3);
}

TEST_F(CameraTransitionRenderTest, BlendsTheSecondCamerasPictureIn) {
    struct Case {
        const char* name;
        engine::BlendMode mode;
        float amount;
        Rgb centre, corner;
    };
    const Case cases[] = {
        {"half mix", engine::BlendMode::Mix, 0.5f, {128, 128, 0}, {0, 0, 128}},
        {"none of the second", engine::BlendMode::Mix, 0, {255, 0, 0}, {0, 0, 255}},
        {"all of the second", engine::BlendMode::Mix, 1, {0, 255, 0}, {0, 0, 0}},
        {"half added", engine::BlendMode::Add, 0.5f, {255, 128, 0}, {0, 0, 255}},
        {"half multiplied", engine::BlendMode::Multiply, 0.5f, {128, 0, 0}, {0, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        material->Mode = c.mode;
        material->Amount = c.amount;
        Step();
        ExpectNear(Centre(), c.centre);
        ExpectNear(Corner(), c.corner);
    }

    // The second camera's picture is multisampled, and resolved before it is sampled.
    const engine::RenderTexture& texture = *transition->renderTexture;
    ASSERT_TRUE(texture.IsCreated());
    GLint samples = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, texture.gl.colorBuffer);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    EXPECT_GE(samples, 2);

    Step(30);
    uint64_t before = testing_support::AllocationCount();
    Step(30);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

TEST_F(CameraTransitionRenderTest, WithoutAMaterialBothCamerasDrawToTheScreen) {
    transition->material = nullptr;
    Step();
    // Second clears the screen black and draws first; Main draws its box over it.
    ExpectNear(Centre(), {255, 0, 0});
    ExpectNear(Corner(), {0, 0, 0});
}

TEST_F(CameraTransitionRenderTest, ACameraAfterAnotherBlendsWhatTheScreenHeld) {
    // A white background camera drawn before Main: Main clears only depth, so its picture keeps the white.
    AddWhiteCameraBehind();
    Step();
    ExpectNear(Centre(), {128, 128, 0});
    ExpectNear(Corner(), {128, 128, 128});
}

// With the 3D scene below the screen's resolution the effect works on the smaller picture, which is
// then stretched over the screen: the same colours reach it, a camera drawn before Main included.
TEST_F(CameraTransitionRenderTest, AtHalfResolutionTheBlendReachesTheScreenAsBefore) {
    m_renderer->SetSceneScale(0.5f);
    Step();
    ExpectNear(Centre(), {128, 128, 0});
    ExpectNear(Corner(), {0, 0, 128});
    AddWhiteCameraBehind();
    Step();
    ExpectNear(Centre(), {128, 128, 0});
    ExpectNear(Corner(), {128, 128, 128});
}

}  // namespace
