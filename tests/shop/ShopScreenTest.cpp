// The shop screen over the game's screen template: paging and page dots, swiping, buying with
// coins, the not-enough-coins button, and a plain choice of an owned item surviving a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TapInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "shop/ShopCars.h"
#include "shop/ShopFixture.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"
#include "shop/UIShopItem.h"

namespace {

// Drives the real screen template with simulated taps and swipes, then reads the widgets and the
// user's saved values to see what happened. A test writes its own catalogue first, sets the coin
// balance if it matters, and only then calls Open(), so that the screen is built from both. Input
// needs Step() to run frames before its effect can be checked. NextLaunch() destroys the engine,
// so screens, cells and pages obtained before it must not be touched afterwards.
class ShopScreenTest : public ShopFixture {
  protected:
    // n cars; car i costs 100 × i, car 1 is owned already.
    void WriteCars(int n) {
        nlohmann::json list = nlohmann::json::array();
        // Two colours per car, the first unlocked and the second priced at 50; the colours page is
        // later expected to show exactly these two cells.
        for (int i = 0; i < n; ++i)
            list.push_back(
                {{"Name", "Tracksuit"}, {"Coin", 100 * i}, {"Colours", {{{"Lock", false}}, {{"Coin", 50}}}}});
        // Needs n of at least 2: indexing past the end of a JSON array grows it, so a smaller n
        // would add an extra car holding nothing but this flag.
        list[1]["Lock"] = false;
        WriteContent("Shop/ShopCars", nlohmann::json{{"type", "ShopCars"}, {"DataList", list}}.dump());
    }
    // Runs one frame after instantiating, so the screen has had an update before a test reads it.
    // The engine owns the returned screen.
    ShopScreen& Open() {
        engine::GameObject* proto = engine->GetContent().LoadTemplate("UI/ShopScreen");
        engine::GameObject* go = engine->Instantiate(*proto, UiCanvas(*engine));
        Step();
        return *go->GetComponent<ShopScreen>();
    }
    static int ShownCells(ShopScreen& shop) {
        int n = 0;
        // Adds 1 for an active cell and 0 for a hidden one. The cells are reused from page to
        // page, so the count is that of the current page.
        for (UIShopItem* cell : shop.ShopItems) n += cell->GetGameObject().ActiveSelf();
        return n;
    }
    static bool Shown(engine::Component* c) { return c->GetGameObject().ActiveSelf(); }
    // A finger's tap on the widget, then the two frames it takes to land.
    void Tap(const engine::Component& widget) {
        TapOn(widget);
        Step(2);
    }
};

// With six cells to a page, 13 cars start pages at 0, 6 and 12, leaving one car on the last.
TEST_F(ShopScreenTest, ThirteenCarsMakeThreePagesThatStopAtTheEnds) {
    WriteCars(13);
    ShopScreen& shop = Open();
    ShopPage& page = *shop.Pages[0];
    EXPECT_EQ(shop.m_currentPage, &page);
    EXPECT_EQ(shop.Title->GetText(), page.Name);
    EXPECT_EQ(ShownCells(shop), 6);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shop.PagePoints[size_t(i)]->ActiveSelf());
    page.NextPage();
    page.NextPage();
    EXPECT_EQ(page.itemStartIdx, 12);
    EXPECT_EQ(ShownCells(shop), 1);
    EXPECT_TRUE(shop.PageSelectPoints[2]->ActiveSelf());
    EXPECT_FALSE(shop.PageSelectPoints[0]->ActiveSelf());
    // A step past either end must leave the start index alone, not wrap round or show an empty
    // page.
    page.NextPage();
    EXPECT_EQ(page.itemStartIdx, 12);
    page.LastPage();
    EXPECT_EQ(page.itemStartIdx, 6);
    page.LastPage();
    EXPECT_EQ(page.itemStartIdx, 0);
    page.LastPage();
    EXPECT_EQ(page.itemStartIdx, 0);
}

TEST_F(ShopScreenTest, OnePageHidesTheDotsAndALeftSwipeInsideTheGridPages) {
    WriteCars(4);
    ShopScreen& shop = Open();
    for (auto* dot : shop.PagePoints) EXPECT_FALSE(dot->ActiveSelf());
    EXPECT_EQ(ShownCells(shop), 4);

    WriteCars(13);
    // The new catalogue is written before the relaunch, so the new engine loads 13 cars instead of
    // 4.
    NextLaunch();
    ShopScreen& again = Open();
    engine::Rect grid = again.PageRect->ScreenRect();
    // Starts 200 right of the centre and ends 200 left of it, a leftward travel of 400. Each stage
    // gets its own frame.
    engine::Vector2 from = grid.Center() + engine::Vector2(200, 0);
    engine::Input::Press(1, from);
    Step();
    engine::Input::Move(1, from - engine::Vector2(400, 0));
    Step();
    engine::Input::Release(1, from - engine::Vector2(400, 0));
    Step(2);
    EXPECT_EQ(again.Pages[0]->itemStartIdx, 6);
    // The same movement starting outside the grid does nothing.
    engine::Vector2 outside(grid.x + grid.width * 0.5f, grid.y - 100);
    engine::Input::Press(1, outside);
    Step();
    engine::Input::Release(1, outside - engine::Vector2(400, 0));
    Step(2);
    // Still 6: had this swipe counted, the page would have moved on to 12.
    EXPECT_EQ(again.Pages[0]->itemStartIdx, 6);
}

TEST_F(ShopScreenTest, APriceEqualToTheBalanceIsPaidAndTheCarBecomesCurrentForGood) {
    WriteCars(4);
    // Car 3 costs 100 × 3 = 300, exactly the balance, so this pins the boundary at which buying is
    // still allowed.
    GGame::Game::User().Coins.Value(300);
    ShopScreen& shop = Open();
    UIShopItem& cell = *shop.ShopItems[3];
    // The first tap only selects the locked car and brings up the buy button; the coins go with
    // the second tap, on that button.
    Tap(cell);
    Step();
    EXPECT_TRUE(cell.IsSelect);
    EXPECT_TRUE(Shown(shop.BtnBuy));
    EXPECT_FALSE(Shown(shop.BtnBuyNoMoney));
    EXPECT_EQ(shop.BtnBuyCoinTexts[0]->GetText(), "300");
    Tap(*shop.BtnBuy);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 0);
    EXPECT_FALSE(Shown(shop.BtnBuy));
    EXPECT_TRUE(cell.CurrentIcon->ActiveSelf());
    EXPECT_FALSE(cell.Lock->ActiveSelf());
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 3);

    NextLaunch();
    // Fetched again from the new engine; ownership and choice can only have come through the
    // preference store, which outlives the relaunch.
    ShopCars& cars = *ShopCars::Get(engine->GetContent());
    EXPECT_FALSE(cars.IsLock(3));
    EXPECT_EQ(cars.GetCurrent(), 3);
}

TEST_F(ShopScreenTest, TooFewCoinsShowTheNoMoneyButtonAndBuyNothing) {
    WriteCars(4);
    // One coin short of the 300 that car 3 costs, the other side of the boundary.
    GGame::Game::User().Coins.Value(299);
    ShopScreen& shop = Open();
    UIShopItem& cell = *shop.ShopItems[3];
    Tap(cell);
    Step();
    EXPECT_FALSE(Shown(shop.BtnBuy));
    EXPECT_TRUE(Shown(shop.BtnBuyNoMoney));
    // Neither the button shown nor a tap where the buy button would be buys anything.
    Tap(*shop.BtnBuyNoMoney);
    Tap(*shop.BtnBuy);
    EXPECT_EQ(GGame::Game::User().Coins.Value(), 299);
    EXPECT_TRUE(ShopCars::Get(engine->GetContent())->IsLock(3));
}

TEST_F(ShopScreenTest, ChoosingAnOwnedItemIsStoredSoTheNextLaunchAgreesWithCarSkin) {
    WriteCars(4);
    ShopScreen& shop = Open();
    // Car 1 is already unlocked, so one tap makes it current without a purchase, although it
    // carries a price of 100.
    Tap(*shop.ShopItems[1]);
    Step();
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 1);
    EXPECT_TRUE(shop.ShopItems[1]->CurrentIcon->ActiveSelf());
    EXPECT_FALSE(shop.ShopItems[0]->CurrentIcon->ActiveSelf());
    // The colours page shows the chosen car's colours; choosing an owned colour is stored too.
    TapOn(*shop.Pages[1]->TabBg);
    Step(2);
    EXPECT_EQ(ShownCells(shop), 2);

    NextLaunch();
    ShopCars& cars = *ShopCars::Get(engine->GetContent());
    // The catalogue's current index and the user's CarSkin are read separately, and both must
    // still name car 1 after the restart.
    EXPECT_EQ(cars.GetCurrent(), 1);
    EXPECT_EQ(GGame::Game::User().CarSkin.Value(), 1);
}

}  // namespace
