// What a player sees at the moments that matter, drawn by the window renderer at 540 x 960: red light
// during a red phase, the coin reward, the shop's three tabs, the popup after a declined revive and
// the hall. Run with GAMENIGHT_SHOT_DIR=<folder> to keep the pictures.
#include <gtest/gtest.h>

#include "PlayerViewFixture.h"
#include "engine/input/Input.h"
#include "screens/CoinReward.h"
#include "screens/CompleteScreen.h"
#include "screens/ReviveScreen.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"

namespace {

class PlayerViewTest : public PlayerViewFixture {
  protected:
    void SetUp() override {
        PlayerViewFixture::SetUp();
        OpenWindow(540, 960);
    }
    engine::GameObject& ScreensRoot() { return *engine->Find("UIManager"); }
};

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
