// What a player sees at the moments that matter, drawn by the window renderer at 540 x 960: red light
// during a red phase, the coin reward, the shop's three tabs, the popup after a declined revive and
// the hall. Run with GAMENIGHT_SHOT_DIR=<folder> to keep the pictures.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "PlayerViewFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "screens/CoinReward.h"
#include "screens/CompleteScreen.h"
#include "screens/ReviveScreen.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"

namespace {

class PlayerViewTest : public PlayerViewFixture {
  protected:
    // A skip raised inside OpenWindow only returns from OpenWindow, but since it happens during
    // SetUp, GoogleTest then leaves the test body out. The window has to be open before
    // StartDrawnGame adds the renderer that draws into it.
    void SetUp() override {
        PlayerViewFixture::SetUp();
        OpenWindow(540, 960);
    }
    // Dereferences the lookup unchecked, so call it only once StartDrawnGame has loaded the scene.
    engine::GameObject& ScreensRoot() { return *engine->Find("UIManager"); }
};

// The finger goes down at the start, is still down for the first picture at 1.0 s, lifts at 4.3 s,
// and the second picture follows at 4.9 s. No colour is checked here: the test fails only if a
// frame cannot be read back.
TEST_F(PlayerViewTest, RedLightDuringARedPhase) {
    SetAds();
    StartDrawnGame(1);
    engine::Vector2 finger(float(m_width) * 0.5f, float(m_height) * 0.4f);
    engine::Input::Press(4, finger);
    StepSeconds(1.0);
    Capture("redlight_green");
    StepSeconds(3.3);
    engine::Input::Release(4, finger);
    StepSeconds(0.6);
    Capture("redlight_red");
}

TEST_F(PlayerViewTest, CoinRewardAfterAWonLevel) {
    SetAds();
    GamePlay& game = StartDrawnGame(1);
    game.GameSuccess();
    // Stops at the first step on which the reward exists. Running out of the 1800 steps also ends
    // the loop, so the assertion after it tells the two apart.
    for (int i = 0; i < 1800 && !engine->FindObjectOfType<CoinReward>(); ++i) Step(1);
    ASSERT_NE(engine->FindObjectOfType<CoinReward>(), nullptr);
    StepSeconds(0.6);
    Capture("coin_reward");
}

TEST_F(PlayerViewTest, TheShopsThreeTabs) {
    SetAds();
    Profile().Coins.Value(1000);
    StartDrawnGame(1);
    ASSERT_TRUE(Tap(ScreensRoot(), "OnClickSkin"));
    ShopScreen* shop = Live<ShopScreen>();
    ASSERT_NE(shop, nullptr);
    StepSeconds(0.3);
    Capture("shop_outfits");
    // The active tab's pill, beside its caption, against the other two.
    auto pill = [&](int tab) {
        // ScreenRect counts y from the bottom and Pixel counts rows from the top, hence the flip:
        // in a 960-high shot a centre at y = 100 is read from row 859. Pixel looks at the last
        // capture, so the tab must not have changed since then.
        engine::Rect r = shop->Pages[size_t(tab)]->GetComponent<engine::RectTransform>()->ScreenRect();
        return Pixel(int(r.x + r.width * 0.08f), m_shotHeight - 1 - int(r.y + r.height * 0.5f));
    };
    // Sum of the three channel differences, from 0 for equal colours to 765 for black against
    // white.
    auto distance = [](std::array<int, 3> a, std::array<int, 3> b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // These checks rely on the shop opening with tab 0 active.
    EXPECT_GT(distance(pill(0), pill(1)), 150) << "the active tab stands out";
    EXPECT_GT(distance(pill(0), pill(2)), 150);
    EXPECT_LT(distance(pill(1), pill(2)), 20) << "the other two look alike";
    ASSERT_TRUE(Tap(shop->Pages[1]->GetGameObject(), "OnClickTab"));
    StepSeconds(0.3);
    Capture("shop_colours");
    ASSERT_TRUE(Tap(shop->Pages[2]->GetGameObject(), "OnClickTab"));
    StepSeconds(0.3);
    Capture("shop_controls");
}

TEST_F(PlayerViewTest, ThePopupAfterADeclinedRevive) {
    SetAds();
    GamePlay& game = StartDrawnGame(2);
    game.GameFail();
    StepSeconds(2.6);
    ReviveScreen* revive = Live<ReviveScreen>();
    ASSERT_NE(revive, nullptr);
    Capture("revive");
    ASSERT_TRUE(Tap(revive->GetGameObject(), "OnClickNoThank"));
    // The popup may take several steps to appear after the tap, so wait for it, up to 120 steps.
    for (int i = 0; i < 120 && !Live<CompleteScreen>(); ++i) Step(1);
    ASSERT_NE(Live<CompleteScreen>(), nullptr);
    StepSeconds(0.5);
    Capture("declined_revive");
}

TEST_F(PlayerViewTest, TheHall) {
    SetAds();
    StartDrawnGame(5);
    ASSERT_TRUE(Tap(ScreensRoot(), "OnClickBack"));
    StepSeconds(0.3);
    Capture("hall");
}

}  // namespace

namespace {

// The same level across a landscape window and a large portrait one.
class PlayerViewSizesTest : public PlayerViewFixture,
                            public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        PlayerViewFixture::SetUp();
        OpenWindow(GetParam().first, GetParam().second);
    }
};

TEST_P(PlayerViewSizesTest, RedLightAtTheStart) {
    SetAds();
    StartDrawnGame(3);
    StepSeconds(3);
    // The size in the name, as in "redlight_960x540", keeps one run's picture from overwriting the
    // other's.
    Capture("redlight_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

TEST_P(PlayerViewSizesTest, TheShop) {
    SetAds();
    StartDrawnGame(1);
    ASSERT_TRUE(Tap(*engine->Find("UIManager"), "OnClickSkin"));
    StepSeconds(0.3);
    Capture("shop_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

TEST_P(PlayerViewSizesTest, TheHall) {
    SetAds();
    StartDrawnGame(5);
    ASSERT_TRUE(Tap(*engine->Find("UIManager"), "OnClickBack"));
    StepSeconds(0.3);
    Capture("hall_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayerViewSizesTest,
                         ::testing::Values(std::pair{960, 540}, std::pair{1080, 1920}));

}  // namespace
