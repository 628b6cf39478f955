// Tap targets on 3D objects: a press on the collider calls the content bindings (with the int
// button's Value) and the run-time listeners; a press beside it, or on UI lying over it, calls nothing.

#include <gtest/gtest.h>

#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/common/BoxColliderButton.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class PickProbe : public Component {
  public:
    std::vector<std::string> calls;
    void OnPick() { calls.push_back("pick"); }
    void OnPickSlot(int slot) { calls.push_back("slot " + std::to_string(slot)); }
};

}  // namespace

ENGINE_REGISTER_TYPE(PickProbe, void, "PickProbe") {
    type.Operation("OnPick", &PickProbe::OnPick);
    type.Operation("OnPickSlot", &PickProbe::OnPickSlot);
}

namespace {

// A camera 10 units behind the origin looking along +z; a plain button box on the left, an int
// button box on the right, both bound to one probe.
class BoxColliderButtonTest : public uitest::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* camGo = engine->CreateGameObject("Cam");
        camGo->SetTag("MainCamera");
        camGo->GetTransform().SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        camGo->AddComponent<PhysicsRaycaster>();
        probe = engine->CreateGameObject("Probe")->AddComponent<PickProbe>();

        plain = AddBox("Plain", -2.5f)->AddComponent<BoxColliderButton>();
        plain->onClickEvent.push_back(Binding("OnPick"));
        plain->onClick.AddListener([this] { probe->calls.push_back("listener"); });
        numbered = AddBox("Numbered", 2.5f)->AddComponent<BoxColliderIntButton>();
        numbered->Value = 3;
        numbered->onClickEvent.push_back(Binding("OnPickSlot"));
        numbered->onClick.AddListener([this](int v) { probe->calls.push_back("listener " + std::to_string(v)); });
        Step();
    }
    GameObject* AddBox(const char* name, float x) {
        GameObject* box = engine->CreateGameObject(name);
        box->GetTransform().SetPosition({x, 0, 0});
        box->AddComponent<BoxCollider>()->Size = {2, 2, 2};
        return box;
    }
    PersistentCall Binding(const char* op) {
        PersistentCall call;
        call.Target = &probe->GetGameObject();
        call.Operation = op;
        return call;
    }
    Vector2 OnScreen(const Component& c) const {
        Vector3 p = cam->WorldToScreenPoint(c.GetTransform().Position());
        return {p.x, p.y};
    }
    Camera* cam = nullptr;
    PickProbe* probe = nullptr;
    BoxColliderButton* plain = nullptr;
    BoxColliderIntButton* numbered = nullptr;
};

TEST_F(BoxColliderButtonTest, APressOnTheColliderCallsTheBindingsThenTheListeners) {
    Input::Press(0, OnScreen(*plain));
    Step();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"pick", "listener"}));
    Input::Release(0, OnScreen(*plain));
    Step();
    // Called on the press, not again on the release.
    EXPECT_EQ(probe->calls.size(), 2u);

    probe->calls.clear();
    Tap(OnScreen(*numbered));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"slot 3", "listener 3"}));
}

TEST_F(BoxColliderButtonTest, APressBesideItOrOnUIAboveItCallsNothing) {
    Tap(Vector2(540, 960));  // between the two boxes
    Tap(Vector2(540, 1800));
    EXPECT_TRUE(probe->calls.empty());

    GameObject* panel = FullScreen(canvas, "Panel");
    Step();
    Tap(OnScreen(*plain));
    Tap(OnScreen(*numbered));
    EXPECT_TRUE(probe->calls.empty());

    panel->SetActive(false);
    Tap(OnScreen(*numbered));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"slot 3", "listener 3"}));
}

}  // namespace
