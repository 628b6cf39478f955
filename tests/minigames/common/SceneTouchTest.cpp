// The 3D touch receiver: its listeners in order, the switch that swallows every event, fetching
// the one already there, and the event camera it equips.

#include <gtest/gtest.h>

#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/common/SceneTouch.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A camera 10 units behind the origin looking along +z, a 2-unit box at the origin with a SceneTouch.
class SceneTouchTest : public uitest::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* camGo = engine->CreateGameObject("Cam");
        camGo->SetTag("MainCamera");
        camGo->GetTransform().SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        camGo->AddComponent<PhysicsRaycaster>();
        box = engine->CreateGameObject("Box");
        box->AddComponent<BoxCollider>()->Size = {2, 2, 2};
        // The box has no SceneTouch yet, so this Get adds it; a later test checks that a second
        // Get returns the same one.
        touch = &SceneTouch::Get(*box);
        Step();
    }
    // The label is captured by value because the listener outlives this call, and the caller's
    // string may be a temporary.
    void Listen(OnPointTrigger& trigger, const std::string& what) {
        trigger.AddListener([this, what](const PointerEventData&) { events.push_back(what); });
    }
    // Every change of the finger gets its own frame, so press, move and release are handled apart.
    // The 30 pixel move is what makes this a drag.
    void TapAndDrag() {
        Input::Press(0, centre);
        Step();
        Input::Move(0, centre + Vector2(0, 30));
        Step();
        Input::Release(0, centre + Vector2(0, 30));
        Step();
    }
    // The box lies on the camera's axis, so it projects to the middle of the screen and a press
    // here hits its collider.
    const Vector2 centre{540, 960};
    Camera* cam = nullptr;
    GameObject* box = nullptr;
    SceneTouch* touch = nullptr;
    Log events;
};

TEST_F(SceneTouchTest, CallsEachListenerOfAnEventInTheOrderAdded) {
    Listen(touch->onPointerDown, "down1");
    Listen(touch->onPointerDown, "down2");
    Listen(touch->onBeginDrag, "begin");
    Listen(touch->onDrag, "drag");
    Listen(touch->onPointerUp, "up");
    Listen(touch->onEndDrag, "end");
    TapAndDrag();
    // The single move yields both "begin" and "drag", and the release reports "up" before "end".
    EXPECT_EQ(events, (Log{"down1", "down2", "begin", "drag", "up", "end"}));

    events.clear();
    // The earlier listeners are still attached and only the log was cleared. Without a move the
    // drag listeners stay silent, and the click follows the up.
    Listen(touch->onPointerClick, "click");
    Input::Press(0, centre);
    Step();
    Input::Release(0, centre);
    Step();
    EXPECT_EQ(events, (Log{"down1", "down2", "up", "click"}));
}

TEST_F(SceneTouchTest, SwitchedOffItSwallowsEveryEvent) {
    // Pointers to the trigger fields let one loop attach the same listener to all six.
    for (auto* t : {&touch->onPointerDown, &touch->onPointerUp, &touch->onPointerClick, &touch->onBeginDrag,
                    &touch->onDrag, &touch->onEndDrag})
        Listen(*t, "event");
    touch->hitEnable = false;
    TapAndDrag();
    EXPECT_TRUE(events.empty());
    // The listeners were never removed, so switching back on is enough. The three entries are
    // down, up and click of a press that does not move.
    touch->hitEnable = true;
    Input::Press(0, centre);
    Step();
    Input::Release(0, centre);
    Step();
    EXPECT_EQ(events, (Log{"event", "event", "event"}));
}

TEST_F(SceneTouchTest, GetReturnsTheOneThereAndAnEventCameraGetsARaycaster) {
    EXPECT_EQ(&SceneTouch::Get(*box), touch);
    EXPECT_EQ(box->GetComponentsInChildren<SceneTouch>().size(), 1u);

    GameObject* camGo = engine->CreateGameObject("OtherCam");
    Camera* other = camGo->AddComponent<Camera>();
    GameObject* target = engine->CreateGameObject("Target");
    // The object is inactive while the component is added, so eventCam is set before activation.
    // The two checks below show that the raycaster is added on activation, not when the field is
    // assigned.
    target->SetActive(false);
    target->AddComponent<SceneTouch>()->eventCam = other;
    EXPECT_EQ(camGo->GetComponent<PhysicsRaycaster>(), nullptr);
    target->SetActive(true);
    EXPECT_NE(camGo->GetComponent<PhysicsRaycaster>(), nullptr);
    // A second one through the same camera does not add another.
    GameObject* second = engine->CreateGameObject("Second");
    second->SetActive(false);
    second->AddComponent<SceneTouch>()->eventCam = other;
    second->SetActive(true);
    // All raycasters are collected and counted, since GetComponent returns a single one and would
    // hide a duplicate.
    std::vector<PhysicsRaycaster*> raycasters;
    camGo->GetComponents(raycasters);
    EXPECT_EQ(raycasters.size(), 1u);
}

}  // namespace
