// Pointer events on 3D colliders through a camera's PhysicsRaycaster, how UI ranks against them,
// and the direct press that UI never blocks.

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::UIFixture;

namespace {

using Log = std::vector<std::string>;

class PressProbe : public Component, public IMousePressHandler {
  public:
    Log* log = nullptr;
    void OnMouseDown() override { log->push_back(GetGameObject().GetName() + ":MouseDown"); }
    void OnMouseUp() override { log->push_back(GetGameObject().GetName() + ":MouseUp"); }
    void OnMouseUpAsButton() override { log->push_back(GetGameObject().GetName() + ":MouseUpAsButton"); }
};

// A camera 10 units behind the origin looking along +z, and a 2-unit box at the origin whose
// handler sits on its parent.
class InputWorld : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* camGo = engine->CreateGameObject("Cam");
        camGo->SetTag("MainCamera");
        camGo->GetTransform().SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        raycaster = camGo->AddComponent<PhysicsRaycaster>();
        wheel = engine->CreateGameObject("Wheel");
        box = engine->CreateGameObject("Body", &wheel->GetTransform());
        box->AddComponent<BoxCollider>()->Size = {2, 2, 2};
        recorder = Record(wheel);
        Step();
    }
    Camera* cam = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    GameObject* wheel = nullptr;
    GameObject* box = nullptr;
    uitest::Recorder* recorder = nullptr;
};

TEST_F(InputWorld, DragOnAColliderReportsWorldHitPointsAndKeepsItsTarget) {
    Vector2 centre(540, 960);
    Input::Press(0, centre);
    Step();
    ASSERT_EQ(log, (Log{"Wheel:Down"}));
    const PointerEventData& down = recorder->events.back();
    EXPECT_NEAR(down.pointerCurrentRaycast.worldPosition.z, -1, 1e-3) << "the box's near face";
    EXPECT_EQ(down.pointerCurrentRaycast.gameObject, box);
    EXPECT_FALSE(down.pointerCurrentRaycast.isUI);
    EXPECT_EQ(down.pressEventCamera, cam);
    EXPECT_NEAR(down.pressRay.direction.z, 1, 1e-5);

    // 20 px up: still on the box, and the hit point moves up with it.
    Input::Move(0, centre + Vector2(0, 20));
    Step();
    EXPECT_EQ(log, (Log{"Wheel:Down", "Wheel:BeginDrag", "Wheel:Drag"}));
    const PointerEventData& drag = recorder->events.back();
    EXPECT_EQ(drag.pointerDrag, wheel);
    EXPECT_GT(drag.pointerCurrentRaycast.worldPosition.y, 0);
    EXPECT_NEAR(drag.pointerCurrentRaycast.worldPosition.z, -1, 1e-3);

    // Off the box: the drag and its end still go to the wheel.
    Input::Move(0, centre + Vector2(0, 700));
    Step();
    EXPECT_EQ(log.back(), "Wheel:Drag");
    EXPECT_FALSE(recorder->events.back().pointerCurrentRaycast.IsValid());
    Input::Release(0, centre + Vector2(0, 700));
    Step();
    EXPECT_EQ(
        log, (Log{"Wheel:Down", "Wheel:BeginDrag", "Wheel:Drag", "Wheel:Drag", "Wheel:Up", "Wheel:EndDrag"}));
    EXPECT_EQ(recorder->events.back().pressPosition, centre);
}

TEST_F(InputWorld, TapOnAColliderClicksAndLayerMaskFilters) {
    Tap({540, 960});
    EXPECT_EQ(log, (Log{"Wheel:Down", "Wheel:Up", "Wheel:Click"}));

    log.clear();
    box->SetLayer(5);
    raycaster->EventMask = ~Layers::Mask(5);
    Tap({540, 960});
    EXPECT_TRUE(log.empty());

    raycaster->EventMask = Layers::Everything;
    raycaster->SetEnabled(false);
    Tap({540, 960});
    EXPECT_TRUE(log.empty()) << "without a raycaster the scene gets no pointer events";
}

TEST_F(InputWorld, OverlayUIBlocksTheSceneButACameraCanvasBelowTheCameraDoesNot) {
    GameObject* pad = FullScreen(canvas, "TouchPad");
    Record(pad);
    Tap({540, 960});
    EXPECT_EQ(log, (Log{"TouchPad:Down", "TouchPad:Up", "TouchPad:Click"}));

    // The same pad on a canvas drawn by a camera of lower depth ranks under the 3D camera.
    GameObject* uiCamGo = engine->CreateGameObject("UICam");
    Camera* uiCam = uiCamGo->AddComponent<Camera>();
    uiCam->Depth = -1;
    auto* c = canvas->GetComponent<Canvas>();
    c->RenderMode = CanvasRenderMode::Camera;
    c->WorldCamera = uiCam;
    log.clear();
    Tap({540, 960});
    EXPECT_EQ(log, (Log{"Wheel:Down", "Wheel:Up", "Wheel:Click"}));
    log.clear();
    Tap({40, 40});  // off the box the pad still gets it
    EXPECT_EQ(log.front(), "TouchPad:Down");

    uiCam->Depth = 1;
    log.clear();
    Tap({540, 960});
    EXPECT_EQ(log.front(), "TouchPad:Down");
}

TEST_F(InputWorld, DirectPressReachesTheColliderThroughUI) {
    auto* probe = box->AddComponent<PressProbe>();
    probe->log = &log;
    FullScreen(canvas, "Mask");  // swallows pointer events, not the direct press

    Tap({540, 960});
    EXPECT_EQ(log, (Log{"Body:MouseDown", "Body:MouseUp", "Body:MouseUpAsButton"}));

    log.clear();
    Input::Press(0, {540, 960});
    Step();
    Input::Press(1, {540, 960});  // a second finger is not the primary pointer
    Step();
    Input::Release(0, {40, 40});
    Input::Release(1, {540, 960});
    Step();
    EXPECT_EQ(log, (Log{"Body:MouseDown", "Body:MouseUp"}));
}

}  // namespace
