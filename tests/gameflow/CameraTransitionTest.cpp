// The two-camera blend effect without a window: what it tells the renderer, and when it makes its
// render texture.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/content/Content.h"
#include "engine/render/BlendMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "gameflow/CameraTransition.h"

namespace {

using engine::CameraTargets;

// A main camera with the effect and a second camera, loaded from content as a level would have them.
class CameraTransitionTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteContent("Table/Blend", R"({"type": "BlendMaterial", "Amount": 0.25, "Mode": "Add"})");
        WriteContent("Scenes/Test", R"({"objects": [{"name": "Rig", "children": [
          {"name": "Main", "components": [{"type": "Camera"},
            {"type": "CameraTransition", "material": {"asset": "Table/Blend"}, "SecondCamera": "Rig/Second"}]},
          {"name": "Second", "components": [{"type": "Camera", "Depth": 1}]}
        ]}]})");
        engine::Screen::SetSize(320, 200);
        engine->LoadSceneNow("Test");
        main = engine->Find("Main")->GetComponent<engine::Camera>();
        second = engine->Find("Second")->GetComponent<engine::Camera>();
        transition = engine->Find("Main")->GetComponent<CameraTransition>();
        material = engine->GetContent().Load<engine::BlendMaterial>("Table/Blend");
    }
    void TearDown() override {
        engine::Screen::ResetSize();
        EngineFixture::TearDown();
        EXPECT_EQ(CameraTargets::Count(), 0u) << "entries outlived their cameras";
    }
    void ExpectPassThrough() {
        EXPECT_EQ(CameraTargets::TargetTexture(*second), nullptr);
        EXPECT_EQ(CameraTargets::ImageEffect(*main), nullptr);
    }

    engine::Camera* main = nullptr;
    engine::Camera* second = nullptr;
    CameraTransition* transition = nullptr;
    engine::BlendMaterial* material = nullptr;
};

TEST_F(CameraTransitionTest, ContentGivesTheMaterialAndTheSecondCamera) {
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(transition->material, material);
    EXPECT_EQ(transition->SecondCamera, second);
    EXPECT_FLOAT_EQ(material->Amount, 0.25f);
    EXPECT_EQ(material->Mode, engine::BlendMode::Add);
    EXPECT_FALSE(material->SetTexture("_MainTex", nullptr));
}

TEST_F(CameraTransitionTest, TextureIsMadeOnceOnFirstUseAtTheScreensSize) {
    EXPECT_EQ(transition->renderTexture, nullptr);
    Step();
    ASSERT_NE(transition->renderTexture, nullptr);
    engine::RenderTexture* made = transition->renderTexture.get();
    EXPECT_EQ(made->Width(), 320);
    EXPECT_EQ(made->Height(), 200);
    EXPECT_EQ(made->DepthBits(), 16);
    EXPECT_EQ(made->AntiAliasing(), 2);
    EXPECT_EQ(material->GetTexture("_SecondTex"), made);
    EXPECT_EQ(CameraTargets::TargetTexture(*second), made);
    EXPECT_EQ(CameraTargets::ImageEffect(*main), material);
    EXPECT_EQ(CameraTargets::TargetTexture(*main), nullptr);

    // Neither later frames nor a new screen size make another.
    engine::Screen::SetSize(640, 400);
    Step(3);
    EXPECT_EQ(transition->renderTexture.get(), made);
    EXPECT_EQ(made->Width(), 320);
}

TEST_F(CameraTransitionTest, MissingMaterialOrCameraPassesThrough) {
    struct Case {
        const char* name;
        bool material, camera;
    };
    for (const Case& c :
         {Case{"no material", false, true}, Case{"no camera", true, false}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        transition->material = material;
        transition->SecondCamera = second;
        Step();
        // Taken away after the effect ran: the cameras go back to normal, the texture stays for reuse.
        engine::RenderTexture* made = transition->renderTexture.get();
        if (!c.material) transition->material = nullptr;
        if (!c.camera) transition->SecondCamera = nullptr;
        Step();
        ExpectPassThrough();
        EXPECT_EQ(transition->renderTexture.get(), made);
    }
}

TEST_F(CameraTransitionTest, NothingIsMadeWhileAFieldIsMissingFromTheStart) {
    transition->material = nullptr;
    Step(2);
    EXPECT_EQ(transition->renderTexture, nullptr);
    ExpectPassThrough();
    transition->material = material;
    Step();
    EXPECT_NE(transition->renderTexture, nullptr);
}

TEST_F(CameraTransitionTest, SwitchingCamerasOrStoppingReleasesThem) {
    Step();
    // Another second camera takes over the texture; the old one draws to the screen again.
    auto* other = engine->CreateGameObject("Other")->AddComponent<engine::Camera>();
    transition->SecondCamera = other;
    Step();
    EXPECT_EQ(CameraTargets::TargetTexture(*second), nullptr);
    EXPECT_EQ(CameraTargets::TargetTexture(*other), transition->renderTexture.get());

    // The second camera destroyed: the effect lets go of it.
    engine->Destroy(&other->GetGameObject());
    Step();
    EXPECT_EQ(transition->SecondCamera, nullptr);
    EXPECT_EQ(CameraTargets::ImageEffect(*main), nullptr);

    transition->SecondCamera = second;
    Step();
    transition->SetEnabled(false);
    ExpectPassThrough();
    transition->SetEnabled(true);
    Step();
    EXPECT_EQ(CameraTargets::ImageEffect(*main), material);

    // Destroyed, it also empties the shared material's slot, which would otherwise dangle.
    engine->Destroy(transition);
    Step();
    ExpectPassThrough();
    EXPECT_EQ(material->GetTexture("_SecondTex"), nullptr);
}

TEST_F(CameraTransitionTest, CamerasDestroyedBeforeTheEffectLooksAgainAreNeverTouched) {
    Step();
    // The second camera goes while the effect is off, so the effect only sees it once it is freed.
    transition->SetEnabled(false);
    engine->Destroy(engine->Find("Second"));
    Step();
    transition->SetEnabled(true);
    Step();
    EXPECT_FALSE(transition->SecondCamera) << "a freed camera reads as empty";
    EXPECT_EQ(CameraTargets::ImageEffect(*main), nullptr);

    // The bound main camera goes after the effect's frame and is freed before the effect releases it.
    auto* other = engine->CreateGameObject("Other")->AddComponent<engine::Camera>();
    transition->SecondCamera = other;
    Step();
    ASSERT_EQ(CameraTargets::ImageEffect(*main), material);
    engine->Destroy(main);
    Step();
    transition->SetEnabled(false);
    EXPECT_EQ(CameraTargets::TargetTexture(*other), nullptr);
    EXPECT_EQ(CameraTargets::Count(), 0u) << "the freed camera left no entry behind";
}

}  // namespace
