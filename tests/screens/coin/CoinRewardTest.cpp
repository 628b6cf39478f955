// The coin counter, the fly-in and the coin reward screen, driven headless over the game's content:
// the split of an amount over the coins, the counter's width, the offered and tripled rewards, a
// video that is not there granting nothing, and one grant however often the buttons are tapped.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "TapInput.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "screens/CoinFly.h"
#include "screens/CoinReward.h"
#include "screens/CoinUI.h"
#include "screens/VideoButton.h"
#include "shop/ShopBot.h"
#include "shop/ShopFixture.h"

namespace {

struct SplitCase {
    int amount;
    int coins;
    std::vector<int> gets;
};

class CoinSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CoinSplit, SharesTheAmountOverTheCoinsInFlightOrder) {
    const SplitCase& c = GetParam();
    std::vector<int> gets = CoinFly::Split(c.amount, c.coins);
    EXPECT_EQ(gets, c.gets);
    EXPECT_EQ(std::accumulate(gets.begin(), gets.end(), 0), c.amount > 0 ? c.amount : 0);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinSplit,
                         ::testing::Values(SplitCase{100, 10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
                                           SplitCase{3, 10, {1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
                                           SplitCase{105, 10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 15}},
                                           SplitCase{1, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
                                           SplitCase{0, 10, {}}, SplitCase{-5, 10, {}}));

TEST(CoinRewardAmount, IsThreeHundredAndThreePerCollectedCoin) {
    EXPECT_EQ(CoinReward::CoinFor(0), 300);
    EXPECT_EQ(CoinReward::CoinFor(20), 360);
    EXPECT_EQ(CoinReward::VideoTimes * CoinReward::CoinFor(20), 1080);
}

class CoinRewardTest : public ShopFixture {
  protected:
    CoinReward& Open() {
        engine::GameObject* proto = engine->GetContent().LoadTemplate("UI/CoinReward");
        engine::GameObject* go = engine->Instantiate(*proto, UiCanvas(*engine));
        Step();
        return *go->GetComponent<CoinReward>();
    }
    // Taps as a finger gives them, then the two frames a tap takes to land.
    void TapNoThanks(CoinReward& reward) {
        TapOn(*reward.BtnNoThank);
        Step(2);
    }
    void TapGet(CoinReward& reward) {
        TapOn(*reward.GetComponentInChildren<VideoButton>());
        Step(2);
    }
    // Every change of the balance, in order.
    std::vector<int>& WatchCoins() {
        GGame::Game::User().Coins.onChanged.Subscribe([this](int v) { m_coins.push_back(v); });
        return m_coins;
    }
    std::vector<int> m_coins;
};

TEST_F(CoinRewardTest, TheCounterWidensWithTheNumberAndFollowsTheBalance) {
    engine::GameObject* go = Spawn("UI/CoinUI");
    CoinUI& ui = *go->GetComponent<CoinUI>();
    auto* rect = ui.CoinNum->GetComponent<engine::RectTransform>();
    for (auto [num, width] :
         std::vector<std::pair<int, float>>{{99999, 240}, {7, 160}, {10, 180}, {0, 160}}) {
        ui.SetNum(num);
        EXPECT_FLOAT_EQ(rect->SizeDelta.x, width) << num;
        EXPECT_EQ(ui.CoinNum->GetText(), std::to_string(num));
    }
    Step();
    GGame::Game::User().Coins.Value(4321);
    EXPECT_EQ(ui.CoinNum->GetText(), "4321");
}

// The reward is stored whole the moment the player chooses; the counter counts up in ten steps as
// the coins land.
TEST_F(CoinRewardTest, DecliningStoresTheBaseRewardAtOnceAndTheCounterCountsItInTenSteps) {
    CoinReward& reward = Open();
    EXPECT_EQ(reward.CoinText->GetText(), "+300");
    EXPECT_TRUE(reward.BtnNoThank->ActiveSelf());  // shown on the frame after opening
    auto& changes = WatchCoins();
    std::vector<std::string> shown;
    TapNoThanks(reward);
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", 0), 300);
    shown.push_back(reward.CoinUI->CoinNum->GetText());
    EXPECT_EQ(shown.back(), "0");
    EXPECT_TRUE(reward.TouchMask->ActiveSelf());
    TapNoThanks(reward);  // a second tap while the coins are on their way
    TapGet(reward);
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        std::string text = reward.CoinUI->CoinNum->GetText();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(changes, std::vector<int>{300});
    std::vector<std::string> steps = {"0"};
    for (int i = 1; i <= 10; ++i) steps.push_back(std::to_string(30 * i));
    EXPECT_EQ(shown, steps);
    EXPECT_FALSE(reward.TouchMask->ActiveSelf());  // the end step ran
}

TEST_F(CoinRewardTest, NothingToGrantStillEndsAfterTheLastCoin) {
    CoinReward& reward = Open();
    reward.m_coin = 0;
    auto& changes = WatchCoins();
    TapNoThanks(reward);
    // 0.45 s before the coins, 0.5 s of pop-out, nine coin delays and one flight, then 0.1 s.
    StepSeconds(0.45 + 0.5 + 9 * 0.05 + 0.3 - 2.0 / 60);
    EXPECT_TRUE(reward.TouchMask->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(reward.TouchMask->ActiveSelf());
    EXPECT_TRUE(changes.empty());
}

TEST_F(CoinRewardTest, AVideoThatIsNotThereGrantsNothingAndLeavesBothButtons) {
    CoinReward& reward = Open();
    TapGet(reward);
    StepSeconds(3);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 0);
    EXPECT_TRUE(reward.BtnNoThank->ActiveSelf());
    EXPECT_FALSE(reward.TouchMask->ActiveSelf());
    EXPECT_FALSE(reward.IsBusy());
    TapNoThanks(reward);
    StepSeconds(3);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 300);
}

TEST_F(CoinRewardTest, TheBotThatDeclinesVideosTapsNoThanksOnTheScene) {
    engine->LoadSceneNow("CoinReward", engine::LoadSceneMode::Single);
    engine->CreateGameObject("Bot")->AddComponent<ShopBot>();
    StepSeconds(4);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 300);
}

}  // namespace
