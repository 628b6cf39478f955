// The shop bot as a person: it opens the shop at the start of a level when its coins buy an outfit,
// buys it, and leaves the shop after a video that did not pay out, or after a few seconds in which
// nothing it tapped took; the level is played afterwards, and the level's bot waits meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "../screens/ScreensFixture.h"
#include "gameflow/AutoPlayer.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "shop/ShopBot.h"
#include "shop/ShopCars.h"
#include "shop/ShopScreen.h"
#include "shop/SkinManager.h"
#include "shop/UIShopItem.h"

namespace {

class ShopBotTest : public ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        SkinManager::ResetForTests();
    }
    void TearDown() override {
        SkinManager::ResetForTests();
        ScreensFixture::TearDown();
    }
    double Now() const { return engine->GetClock().unscaledTime; }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        double end = Now() + seconds;
        while (!done() && Now() < end) Step();
        return done();
    }
    ShopScreen* Shop() const { return engine->FindObjectOfType<ShopScreen>(); }
    AutoPlayer& Bots(bool watchAds) {
        auto* bots = engine->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bots->Settings.watchAds = watchAds;
        bots->Settings.seed = 3;
        return *bots;
    }
    RedGreenLightPlayer& Runner() const {
        return *dynamic_cast<RedGreenLightLevel*>(GamePlay::Instance->Level)->Player;
    }
};

TEST_F(ShopBotTest, BuysWhatItCanAffordAndLeavesAfterAVideoThatDidNotPayOut) {
    SetAds(/*rewardedFill=*/1, /*complete=*/0, /*videoSeconds=*/2);
    Profile().Coins.Value(1000);
    StartGame(LevelOf("RedLight", "Level_2"));
    Bots(/*watchAds=*/true);
    ASSERT_TRUE(StepUntil([&] { return Shop() != nullptr; }, 3)) << "the shop opens at the level's start";
    EXPECT_FALSE(Runner().IsMove()) << "the level waits while the shop is up";
    double opened = Now();
    ASSERT_TRUE(StepUntil([&] { return Shop() == nullptr; }, 20)) << "the shop is left";
    EXPECT_EQ(Profile().Coins.Value(), 100) << "the guard's outfit bought";
    EXPECT_FALSE(ShopCars::Get(engine->GetContent())->IsLock(1));
    EXPECT_EQ(CountAdLogged("ShowRewardedVideo"), 1) << "one video, refused, and no second try";
    EXPECT_LT(Now() - opened, 12);
    EXPECT_TRUE(StepUntil([&] { return Runner().IsMove(); }, 3)) << "then the level is played";
}

TEST_F(ShopBotTest, LeavesAfterAFewSecondsInWhichNothingItTappedTook) {
    SetAds();
    Profile().Coins.Value(1000);
    StartGame(LevelOf("RedLight", "Level_2"));
    Bots(/*watchAds=*/false);
    ASSERT_TRUE(StepUntil([&] { return Shop() != nullptr; }, 3));
    // The cells take no taps: the bot gets nowhere.
    for (UIShopItem* cell : Shop()->ShopItems) cell->GetComponent<engine::Button>()->SetInteractable(false);
    double opened = Now();
    ASSERT_TRUE(StepUntil([&] { return Shop() == nullptr; }, 15));
    EXPECT_GE(Now() - opened, ShopBot::GiveUpDura);
    EXPECT_LT(Now() - opened, ShopBot::ReadDura + ShopBot::GiveUpDura + 2);
    EXPECT_EQ(Profile().Coins.Value(), 1000);
    EXPECT_TRUE(StepUntil([&] { return Runner().IsMove(); }, 3));
}

}  // namespace
