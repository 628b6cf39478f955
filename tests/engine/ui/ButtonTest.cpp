// Buttons: colour states cross-faded on real time, persistent content bindings and run-time
// listeners on click, and the interactable switches.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// The receiver of content bindings in these tests.
class ClickProbe : public Component {
  public:
    // Each handler adds its name and argument as text, so a single comparison checks which
    // operations ran, in what order and with which values.
    std::vector<std::string> calls;
    void OnClickRetry(int n) { calls.push_back("Retry " + std::to_string(n)); }
    void OnClickClose() { calls.push_back("Close"); }
    void OnClickName(std::string s) { calls.push_back("Name " + s); }
};

}  // namespace

// Content names the component type and its operations by these strings, so they have to match the
// spelling used in the JSON of the tests below.
ENGINE_REGISTER_TYPE(ClickProbe, void, "ClickProbe") {
    type.Operation("OnClickRetry", &ClickProbe::OnClickRetry);
    type.Operation("OnClickClose", &ClickProbe::OnClickClose);
    type.Operation("OnClickName", &ClickProbe::OnClickName);
}

namespace {

class UIButton : public UIFixture {
  protected:
    // The widget is centred on the canvas and gets an Image by default, so a tap at Px(0, 0) lands
    // on it and the button has a graphic to tint. The colours differ from state to state, so that
    // a tint identifies the state it came from.
    Button* MakeButton() {
        GameObject* go = Widget(canvas, "Btn", {0, 0}, {300, 120});
        auto* b = go->AddComponent<Button>();
        b->Colors.NormalColor = Color(1, 1, 1, 1);
        b->Colors.PressedColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
        b->Colors.SelectedColor = Color(0.9f, 0.9f, 0.9f, 1);
        b->Colors.DisabledColor = Color(0.2f, 0.2f, 0.2f, 1);
        b->Colors.FadeDuration = 0.1f;
        return b;
    }
};

TEST_F(UIButton, StatesCrossFadeOnUnscaledTime) {
    Button* b = MakeButton();
    Image* img = b->GetComponent<Image>();
    Step();
    EXPECT_EQ(img->Tint(), Color(1, 1, 1, 1));

    Time::SetTimeScale(0);  // a pause screen: real time still runs the fade
    Input::Press(0, Px(0, 0));
    // The frame that notices the press only starts the fade, so the tint is still the normal
    // colour although the state has already changed.
    Step();  // pressed: the fade starts this frame
    EXPECT_EQ(b->CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(img->Tint(), Color(1, 1, 1, 1));
    // A step is 1/60 s, so three steps are half of the 0.1 s fade. Halfway from 1 to 0.5 is 0.75,
    // for red and alpha alike.
    Step(3);  // 0.05 s of 0.1 s
    EXPECT_NEAR(img->Tint().r, 0.75f, 1e-3);
    EXPECT_NEAR(img->Tint().a, 0.75f, 1e-3) << "alpha fades too";
    // Seven steps since the start come to about 0.117 s, past the end of the fade. The tint must
    // stop exactly at the pressed colour and not overshoot it.
    Step(4);
    EXPECT_EQ(img->Tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(img->DrawColor().a, 0.5f, 1e-6);

    Input::Release(0, Px(0, 0));
    // One step starts the new fade and the other six make up its 0.1 s, which is just enough to
    // arrive at the selected colour.
    Step(7);
    EXPECT_EQ(b->CurrentState(), SelectionState::Selected) << "a tapped button stays selected";
    EXPECT_NEAR(img->Tint().r, 0.9f, 1e-5);

    // Not interactable: disabled colour, at once when the fade is 0.
    b->Colors.FadeDuration = 0;
    // The duration is set to 0 before the switch, so one step is enough to show the disabled
    // colour exactly.
    b->SetInteractable(false);
    Step();
    EXPECT_EQ(b->CurrentState(), SelectionState::Disabled);
    EXPECT_EQ(img->Tint(), Color(0.2f, 0.2f, 0.2f, 1));
}

TEST_F(UIButton, ClickCallsListenersInOrderUnlessNotInteractable) {
    Button* b = MakeButton();
    std::vector<int> order;
    b->AddClickListener([&] { order.push_back(1); });
    // The returned handle is kept because it is what RemoveClickListener takes.
    int second = b->AddClickListener([&] { order.push_back(2); });
    b->AddClickListener([&] { order.push_back(3); });
    Tap(Px(0, 0));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // Taking out the middle listener shows that the remaining two keep their relative order.
    b->RemoveClickListener(second);
    order.clear();
    Tap(Px(0, 0));
    EXPECT_EQ(order, (std::vector<int>{1, 3}));

    order.clear();
    // The group sits on the canvas object, an ancestor of the button, so the button has to look up
    // the hierarchy and not just at itself.
    GameObject* groupHolder = canvas;
    auto* group = groupHolder->AddComponent<CanvasGroup>();
    group->Interactable = false;
    Tap(Px(0, 0));
    // Tap goes through pointer input while Press calls the button directly. Both routes must
    // respect the group.
    b->Press();
    EXPECT_TRUE(order.empty()) << "a non-interactable group above disables the button";
    Step();
    EXPECT_EQ(b->CurrentState(), SelectionState::Disabled);
    // The group is switched back on first, so that the button's own flag is the one thing left
    // that can block the tap.
    group->Interactable = true;
    b->SetInteractable(false);
    Tap(Px(0, 0));
    EXPECT_TRUE(order.empty());
}

TEST_F(UIButton, PersistentBindingCallsTheNamedOperationWithItsArgument) {
    // The three bindings cover an integer argument, a string argument and no argument. The second
    // one also leaves out "component", so the operation has to be found on the target from its
    // name.
    WriteContent("UI/FailScreen", R"({
        "name": "FailScreen",
        "components": [{"type": "Canvas", "SortOrder": 2}, {"type": "CanvasScaler"}],
        "children": [
            {"name": "Logic", "components": [{"type": "ClickProbe"}]},
            {"name": "Panel", "children": [
                {"name": "BtnRetry", "components": [
                    {"type": "RectTransform", "SizeDelta": [400, 140]},
                    {"type": "Image", "Sprite": "BtnGreen", "Color": "#40c060"},
                    {"type": "Button", "Colors": {"PressedColor": [0.5, 0.5, 0.5, 1], "FadeDuration": 0.2},
                     "OnClick": [
                        {"target": "Logic", "component": "ClickProbe", "operation": "OnClickRetry", "arg": 3},
                        {"target": "Logic", "operation": "OnClickName", "arg": "again"},
                        {"target": "Logic", "component": "ClickProbe", "operation": "OnClickClose"}]}]}]}]
    })");
    GameObject* tmpl = engine->GetContent().LoadTemplate("UI/FailScreen");
    ASSERT_NE(tmpl, nullptr);
    // Two copies: each binding must reach its own copy's receiver.
    GameObject* first = engine->Instantiate(*tmpl);
    GameObject* second = engine->Instantiate(*tmpl);
    // Both copies come with sort order 2 and cover the same place. Raising the first to 10 puts it
    // in front, so the tap reaches its button and not the second copy's.
    first->GetComponent<Canvas>()->SortOrder = 10;
    Step();

    Tap(Px(0, 0));
    auto* probe1 = first->GetTransform().Find("Logic")->GetGameObject().GetComponent<ClickProbe>();
    auto* probe2 = second->GetTransform().Find("Logic")->GetGameObject().GetComponent<ClickProbe>();
    EXPECT_EQ(probe1->calls, (std::vector<std::string>{"Retry 3", "Name again", "Close"}));
    EXPECT_TRUE(probe2->calls.empty());

    auto* button = first->GetTransform().Find("Panel/BtnRetry")->GetGameObject().GetComponent<Button>();
    EXPECT_FLOAT_EQ(button->Colors.FadeDuration, 0.2f);
    // The content names no target graphic, so the button must end up with the Image on its own
    // object, in this copy and not in the template.
    EXPECT_EQ(button->TargetGraphic, button->GetComponent<Image>());
}

TEST_F(UIButton, BrokenBindingsFailTheLoad) {
    // Each case has one fault: an unknown component type, an unregistered operation, a missing
    // target, no operation, and an unexpected key "when". The rest of the binding is valid, so the
    // failure can be put down to that fault.
    const char* cases[] = {
        R"({"type": "Button", "OnClick": [{"target": "Logic", "component": "NoSuchType", "operation": "X"}]})",
        R"({"type": "Button", "OnClick": [{"target": "Logic", "component": "ClickProbe", "operation": "Nope"}]})",
        R"({"type": "Button", "OnClick": [{"target": "Missing", "operation": "OnClickClose"}]})",
        R"({"type": "Button", "OnClick": [{"target": "Logic"}]})",
        R"({"type": "Button", "OnClick": [{"target": "Logic", "operation": "OnClickClose", "when": 1}]})",
    };
    int i = 0;
    for (const char* button : cases) {
        // A path of its own per case keeps one case's content from standing in for another's.
        std::string path = "UI/Broken" + std::to_string(i++);
        WriteContent(
            path, std::string(
                      R"({"name": "S", "children": [{"name": "Logic", "components": [{"type": "ClickProbe"}]},
            {"name": "B", "components": [)") +
                      button + "]}]}");
        // The error must come from loading the template, before any instance exists or a click
        // could reach the binding.
        EXPECT_THROW(engine->GetContent().LoadTemplate(path), ContentError) << button;
    }
}

}  // namespace
