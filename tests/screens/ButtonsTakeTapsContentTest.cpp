// Every button of every screen the game opens can take a tap at its centre, in portrait at 540 x 960
// and 1080 x 1920: the centre is on the screen and the topmost raycast target under it is the
// button's own graphic (or one of its children), not a panel behind it or another graphic over it.
// Each screen is opened the way the game opens it; a button the screen shows only later (a decline
// button, a page's buy button) is shown for its check with its parents, and hidden again after.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "screens/GameScreen.h"
#include "screens/MainScreen.h"
#include "shop/SkinManager.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

class ButtonsTakeTapsTest : public ScreensFixture, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        SkinManager::ResetForTests();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        engine::Screen::ResetSize();
        SkinManager::ResetForTests();
        ScreensFixture::TearDown();
    }

    static bool Within(const engine::GameObject* go, const engine::GameObject& root) {
        for (const engine::Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
            if (&t->GetGameObject() == &root) return true;
        return false;
    }

    // Checks every button under root (shown or not) and returns how many it checked.
    int CheckButtons(engine::GameObject& root, const std::string& screen) {
        int checked = 0;
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
            engine::GameObject& go = button->GetGameObject();
            // Shown with its parents for the check, as the screen shows it when it offers it.
            std::vector<engine::GameObject*> shown;
            for (engine::Transform* t = &go.GetTransform(); t; t = t->Parent()) {
                engine::GameObject& g = t->GetGameObject();
                if (!g.ActiveSelf()) {
                    g.SetActive(true);
                    shown.push_back(&g);
                }
                if (&g == &root) break;
            }
            Step();
            ++checked;
            const std::string name = screen + " " + go.GetName();
            engine::Vector2 at = go.GetComponent<engine::RectTransform>()->ScreenRect().Center();
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x < engine::Screen::Width() &&
                        at.y < engine::Screen::Height())
                << name << " is off the screen at (" << at.x << ", " << at.y << ")";
            engine::UIHit hit;
            bool any = engine->GetSystem<engine::UISystem>()->Raycast(at, hit);
            EXPECT_TRUE(any && Within(hit.gameObject, go))
                << name << ": a tap at its centre lands on " << (any ? hit.gameObject->GetName() : "nothing");
            for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->SetActive(false);
        }
        return checked;
    }

    // A screen with buttons, or, without, one that takes a tap anywhere on itself (the pause
    // screen) or none (the completion screen moves on by itself).
    void CheckScreen(engine::GameObject* screen, const std::string& name, bool hasButtons = true) {
        EXPECT_TRUE(screen) << name << " did not open";
        if (!screen) return;
        int n = CheckButtons(*screen, name);
        EXPECT_EQ(n > 0, hasButtons) << name;
    }

    // The newest child of a layer: the screen just created there.
    engine::GameObject* Newest(engine::GameObject* layer) {
        if (!layer || layer->GetTransform().ChildCount() == 0) return nullptr;
        return &layer->GetTransform().GetChild(layer->GetTransform().ChildCount() - 1)->GetGameObject();
    }
};

TEST_P(ButtonsTakeTapsTest, EveryButtonOfEveryScreenTakesATapAtItsCentre) {
    SetAds();
    StartGame(3);
    UIManager& ui = Screens();

    ui.ShowHallUI();
    Step(2);
    CheckScreen(&ui.MainScreen->GetGameObject(), "hall");
    ui.ShowGameUI();
    Step(2);
    CheckScreen(&ui.GameScreen->GetGameObject(), "game screen");

    // The screens of the two layers, one at a time.
    struct Layered {
        const char* name;
        std::function<void()> show;
        engine::GameObject* layer;
        bool hasButtons;
    };
    std::vector<Layered> layered = {
        {"completion screen", [&] { ui.ShowCompleteScreen(); }, ui.Popup, false},
        {"revive screen", [&] { ui.ShowReviveScreen(); }, ui.Popup, true},
        {"pause screen", [&] { ui.ShowPausedScreen(); }, ui.Popup, false},
        {"skin reward popup", [&] { ui.ShowSkinReward(); }, ui.Popup, true},
        {"success screen", [&] { ui.ShowSuccScreen(); }, ui.Popup, true},
        {"settings", [&] { ui.ShowSettingScreen(); }, ui.Top, true},
        {"shop", [&] { ui.ShowShopScreen(); }, ui.Top, true},
    };
    for (const Layered& l : layered) {
        l.show();
        Step(2);
        engine::GameObject* screen = Newest(l.layer);
        CheckScreen(screen, l.name, l.hasButtons);
        if (screen) engine->Destroy(screen);
        Step(2);
    }

    // The reward scenes, loaded over the game as the game flow loads them.
    for (const char* scene : {"CoinReward", "SkinReward"}) {
        engine->LoadScene(scene, engine::LoadSceneMode::Additive);
        Step(3);
        engine::GameObject* root = engine->Find(std::string(scene) + "Canvas");
        CheckScreen(root, scene);
        engine->UnloadScene(scene);
        Step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Portrait, ButtonsTakeTapsTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
