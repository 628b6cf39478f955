// What a player meets on the screens, pressed through the pointer routing at each button's place:
// the home button and the hall's level buttons, the sound of every button, an outfit bought during a
// level worn as the shop closes, bib numbers by the line-up, the popup after a declined revive, the
// coin balance during the coin reward, and an overlay laid out so that the doll and the runners
// stay in view at the sizes the game runs at.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/common/PlayerOutfit.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/contest/redlight/RedGreenLightAI.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/UIRedGreenLight.h"
#include "screens/CoinReward.h"
#include "screens/CoinUI.h"
#include "screens/CompleteScreen.h"
#include "gameflow/LevelData.h"
#include "gameflow/LevelTable_LevelDatas.h"
#include "screens/GameScreen.h"
#include "screens/LevelItem.h"
#include "screens/MainScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/SkipButton.h"
#include "shop/OutfitFigure.h"
#include "shop/ShopCars.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"
#include "shop/UIShopItem.h"

namespace {

// Shared helpers for tests that press real positions on the screen and then look at the sounds,
// bibs or level that result.
class PlayerFacingTest : public ScreensFixture {
  protected:
    // The screen size is static and some tests change it, so it is put back here; otherwise the
    // next test would start with a landscape window.
    void TearDown() override {
        engine::Screen::ResetSize();
        ScreensFixture::TearDown();
    }
    engine::GameObject& GameScreenRoot() const { return Screens().GameScreen->GetGameObject(); }
    // Precondition: the running level is a RedGreenLightLevel. The cast gives null for any other
    // kind and its result is dereferenced at once.
    RedGreenLightLevel& Level() const {
        return *dynamic_cast<RedGreenLightLevel*>(GamePlay::Instance->Level);
    }

    // A finger's tap at the centre of a component's rectangle.
    void TapAt(engine::Component& c) {
        // Press and release share pointer id 3 and the same point, so they form one tap; the two
        // frames that follow let the caller check the outcome straight away.
        engine::Vector2 at = c.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::Input::Press(3, at);
        engine::Input::Release(3, at);
        Step(2);
    }
    // Forgets which clips the sound pool has played, so that the next check sees only new sounds.
    void ForgetSounds() {
        for (engine::AudioSource* s : AudioManager::Instance->audioSourceList) s->Clip.clear();
    }
    // Looks at the clip name each pooled source holds, not at whether it is playing. Call
    // ForgetSounds before the tap, or a Button_01 from an earlier press would satisfy the check.
    bool ButtonSounded() const {
        for (engine::AudioSource* s : AudioManager::Instance->audioSourceList)
            if (s->Clip == "Button_01") return true;
        return false;
    }
    // A runner without a label named "Number" gives an empty string, which then fails the
    // comparison with the expected bib.
    std::string Bib(engine::Component& runner) const {
        for (TextLabel3D* label : runner.GetGameObject().GetComponentsInChildren<TextLabel3D>(true))
            if (label->GetGameObject().GetName() == "Number") return label->Text;
        return "";
    }
};

TEST_F(PlayerFacingTest, TheHomeButtonReachesTheHallWhereAPlayedLevelStartsAgain) {
    SetAds();
    GamePlay& game = StartGame(5);
    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickBack"));
    EXPECT_EQ(game.GameState, GameState::Hall);
    MainScreen& hall = *Screens().MainScreen;
    ASSERT_TRUE(hall.GetGameObject().ActiveInHierarchy());
    // The whole page has to be there before the loop and before the fixed indices 6 and 1 used
    // further down.
    ASSERT_EQ(hall.Items().size(), size_t(MainScreen::PageSize));
    // Levels 1 to 4 passed, 5 the new one, the rest locked.
    for (LevelItem* item : hall.Items()) {
        int lv = item->Level();
        EXPECT_EQ(item->UnlockStatus->ActiveSelf(), lv < 5) << lv;
        EXPECT_EQ(item->NewStatus->ActiveSelf(), lv == 5) << lv;
        EXPECT_EQ(item->LockStatus->ActiveSelf(), lv > 5) << lv;
        // Each item names the mini-game its table row plays.
        EXPECT_EQ(item->GameText->GetText(), LevelItem::ReadableName(game.LevelDatas->RowFor(lv).Folder)) << lv;
        // Rules out the case where the comparison above holds only because both names are empty.
        EXPECT_FALSE(item->GameText->GetText().empty()) << lv;
    }
    // A locked level stays where it is; level 2 plays again, and the player's progress stays.
    TapAt(*hall.Items()[6]);
    // Items are in level order from 1, so index 6 is level 7, above the player's 5 and therefore
    // locked; index 1 is level 2.
    EXPECT_EQ(game.GameState, GameState::Hall);
    TapAt(*hall.Items()[1]);
    StepSeconds(1);
    EXPECT_EQ(game.GameState, GameState::Gaming);
    EXPECT_EQ(game.CurrentLevel, 2);
    EXPECT_EQ(Screens().GameScreen->LevelText->GetText(), "LEVEL 2");
    EXPECT_FALSE(hall.GetGameObject().ActiveInHierarchy());
    // Replaying sets CurrentLevel to 2, while the level stored in the profile must stay at 5.
    EXPECT_EQ(Profile().LevelNum(), 5);
}

TEST_F(PlayerFacingTest, EveryButtonSounds) {
    SetAds();
    StartGame(3);
    ForgetSounds();
    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickSkin"));
    EXPECT_TRUE(ButtonSounded()) << "shop";
    ShopScreen* shop = Live<ShopScreen>();
    ASSERT_NE(shop, nullptr);
    // The targets have different types, and a braced list in a range-for needs a single one, hence
    // the casts to Component. Page 0 comes last, so the shop is back on its first page before it
    // closes.
    for (engine::Component* target : {static_cast<engine::Component*>(shop->Pages[2]),
                                      static_cast<engine::Component*>(shop->ShopItems[1]),
                                      static_cast<engine::Component*>(shop->Pages[0])}) {
        ForgetSounds();
        TapAt(*target);
        EXPECT_TRUE(ButtonSounded()) << target->GetGameObject().GetName();
    }
    ForgetSounds();
    ASSERT_TRUE(Tap(shop->GetGameObject(), "OnClickClose"));
    EXPECT_TRUE(ButtonSounded()) << "close";

    // Declining one revive moves on; retrying the next restarts the level.
    for (const char* op : {"OnClickNoThank", "OnClickRetry"}) {
        // The order matters: the decline moves from level 3 to the next level, so the second
        // failure happens there, and its retry restarts that level for the skip check below.
        GamePlay::Instance->GameFail();
        // The revive screen comes 0.3 s after the failure and its decline button 2 s later, at
        // about 2.3 s, so 2.5 s is enough for either button to be there.
        StepSeconds(2.5);
        ReviveScreen* revive = Live<ReviveScreen>();
        ASSERT_NE(revive, nullptr) << op;
        ForgetSounds();
        ASSERT_TRUE(Tap(revive->GetGameObject(), op)) << op;
        EXPECT_TRUE(ButtonSounded()) << op;
        // Long enough for both outcomes to finish, the move to the next level or the video and the
        // restart, before GameFail is called again.
        StepSeconds(5);
    }
    // On the next level the skip button shows once a skip video is ready.
    StepSeconds(3);
    ForgetSounds();
    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickSkip"));
    EXPECT_TRUE(ButtonSounded()) << "skip";
}

TEST_F(PlayerFacingTest, AnOutfitBoughtDuringALevelIsWornWhenTheShopCloses) {
    SetAds();
    Profile().Coins.Value(1000);
    GamePlay& game = StartGame(1);
    PlayerOutfit* outfit = Level().Player->GetComponent<PlayerOutfit>();
    ASSERT_NE(outfit, nullptr);
    ASSERT_NE(outfit->Outfit(), nullptr);
    // The name is kept as a string of its own, because the outfit object is expected to be a
    // different one once the shop closes.
    std::string before = outfit->Outfit()->GetName();

    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickSkin"));
    ShopScreen& shop = *Live<ShopScreen>();
    UIShopItem& guard = *shop.ShopItems[1];
    TapAt(guard);
    // The tap on the cell has to bring up the buy button; the purchase is the second tap, and the
    // coins are checked after that.
    ASSERT_TRUE(shop.BtnBuy->GetGameObject().ActiveSelf());
    TapAt(*shop.BtnBuy);
    // The exact difference from 1000 also shows that the price was taken once.
    EXPECT_EQ(Profile().Coins.Value(), 1000 - guard.m_ShopItemData->Coin);
    ASSERT_TRUE(Tap(shop.GetGameObject(), "OnClickClose"));
    Step(2);

    ASSERT_NE(outfit->Outfit(), nullptr);
    ShopCars& cars = *ShopCars::Get(engine->GetContent());
    EXPECT_NE(outfit->Outfit()->GetName(), before);
    // A search with rfind from position 0 can only match at the very start, so this is a prefix
    // test: the worn object may carry more text after the name from the shop data.
    EXPECT_EQ(outfit->Outfit()->GetName().rfind(cars.DataList[1].Name, 0), 0u) << outfit->Outfit()->GetName();
    ASSERT_FALSE(outfit->Tinted.empty());
    // Having the right outfit is not enough: it must also wear the first colour listed for that
    // item.
    EXPECT_EQ(outfit->Tinted[0]->GetColor(), cars.DataList[1].Colours[0].Mat1);
    EXPECT_EQ(game.GameState, GameState::Gaming) << "the same level goes on";
    EXPECT_EQ(game.CurrentLevel, 1);
}

TEST_F(PlayerFacingTest, BibsNumberTheRunnersByTheirPlaceInTheLineUp) {
    SetAds();
    StartGame(1);
    RedGreenLightLevel& level = Level();
    EXPECT_EQ(Bib(*level.Player), "001");
    ASSERT_FALSE(level.AIList.empty());
    for (size_t i = 0; i < level.AIList.size(); ++i) {
        char want[8];
        // The player holds 001, so the runner at index 0 gets 002 and the one at index 8 gets 010,
        // padded with zeros to three digits.
        std::snprintf(want, sizeof want, "%03d", int(i) + 2);
        EXPECT_EQ(Bib(*level.AIList[i]), want);
    }
}

TEST_F(PlayerFacingTest, AfterADeclinedReviveThePopupSaysTheLevelWasSkipped) {
    SetAds();
    StartGame(2);
    GamePlay::Instance->GameFail();
    StepSeconds(2.5);
    ASSERT_TRUE(Tap(Live<ReviveScreen>()->GetGameObject(), "OnClickNoThank"));
    // Polls frame by frame rather than waiting a fixed time, so that the popup is read as soon as
    // it appears, before the next level's game screen clears the popups. If it has not come after
    // 120 frames, the loop ends and the null check below fails.
    for (int i = 0; i < 120 && !Live<CompleteScreen>(); ++i) Step(1);
    CompleteScreen* done = Live<CompleteScreen>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->TitleText->GetText(), "LEVEL SKIPPED");
    EXPECT_EQ(done->LevelText->GetText(), "LEVEL 2");
    EXPECT_EQ(done->ResultText->GetText(), "ON TO LEVEL 3");
    // The stars object stays hidden here, because the level was left without being passed.
    EXPECT_FALSE(done->Stars->ActiveSelf());
}

TEST_F(PlayerFacingTest, AWonLevelsPopupStillSaysWellDone) {
    SetAds();
    StartGame(2);
    GamePlay::Instance->GameSuccess();
    // The wait is a limit and not an exact time: the loop stops on the frame where the popup is
    // found.
    for (int i = 0; i < 240 && !Live<CompleteScreen>(); ++i) Step(1);
    CompleteScreen* done = Live<CompleteScreen>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->TitleText->GetText(), "WELL DONE!");
    EXPECT_EQ(done->ResultText->GetText(), "COMPLETED");
}

TEST_F(PlayerFacingTest, TheCoinBalanceShowsTheRewardOnlyAfterThePlayerChose) {
    SetAds();
    Profile().Coins.Value(50);
    StartGame(1);
    GamePlay::Instance->GameSuccess();
    CoinReward* reward = nullptr;
    // The assignment inside the condition keeps the result of the last search, so reward is the
    // found screen, or null if 1800 frames pass without it.
    for (int i = 0; i < 1800 && !(reward = engine->FindObjectOfType<CoinReward>()); ++i) Step(1);
    ASSERT_NE(reward, nullptr);
    // Waiting over the choice changes nothing on the counter.
    for (int i = 0; i < 180; ++i) {
        Step(1);
        // An ASSERT, so the test stops at the first frame where the counter moves and names that
        // frame, instead of failing up to 180 times.
        ASSERT_EQ(reward->CoinUI->CoinNum->GetText(), "50") << "frame " << i;
    }
    ASSERT_TRUE(Tap(reward->GetGameObject(), "OnClickNoThank"));
    int last = 50;
    // The scene is searched for again before every read, because the screen may go away during a
    // Step and reward must not be used after that.
    for (int i = 0; i < 600 && engine->FindObjectOfType<CoinReward>(); ++i) {
        int shown = std::stoi(reward->CoinUI->CoinNum->GetText());
        EXPECT_GE(shown, last) << "the counter only counts up";
        last = shown;
        Step(1);
    }
    // Whatever the counter showed on the way, the stored balance must end at the starting 50 plus
    // the amount for index 0.
    EXPECT_EQ(Profile().Coins.Value(), 50 + CoinReward::CoinFor(0));
}

TEST_F(PlayerFacingTest, ShopCellsShowTheItemItsNameAndItsPriceVideosOrState) {
    SetAds();
    StartGame(1);
    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickSkin"));
    ShopScreen& shop = *Live<ShopScreen>();
    ShopCars& cars = *ShopCars::Get(engine->GetContent());
    // Accepts a null component as not shown, and asks for activity in the hierarchy, so that an
    // object under a hidden parent counts as hidden too.
    auto shown = [](engine::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); };
    // Cells and shop data are paired by index: cell i must show row i of DataList.
    for (size_t i = 0; i < shop.ShopItems.size(); ++i) {
        UIShopItem& cell = *shop.ShopItems[i];
        const ShopCarData& car = cars.DataList[i];
        SCOPED_TRACE(car.Name);
        EXPECT_EQ(cell.NameText->GetText(), car.Name);
        EXPECT_GE(cell.Figure->PartCount(), 8) << "the figure and its outfit";
        EXPECT_EQ(cell.Lock->ActiveSelf(), car.Lock);
        // Each cell shows one of three things: the price if locked and sold for coins, the video
        // count if locked and unlocked by videos, or the state text if already owned. The
        // conditions exclude each other, so a locked video item must hide its price.
        EXPECT_EQ(cell.Price->ActiveSelf(), car.Lock && !car.WatchVideo);
        if (cell.Price->ActiveSelf()) EXPECT_EQ(cell.PriceText->GetText(), std::to_string(car.Coin));
        EXPECT_EQ(cell.Ad->ActiveSelf(), car.Lock && car.WatchVideo);
        if (cell.Ad->ActiveSelf())
            EXPECT_EQ(cell.AdText->GetText(), "VIDEO 0/" + std::to_string(car.VideoCount));
        EXPECT_EQ(shown(cell.StateText), !car.Lock);
    }
    EXPECT_EQ(shop.ShopItems[0]->StateText->GetText(), "WORN");
    // The colours page dresses the figure in each colour; the controls page shows the wheel.
    TapAt(*shop.Pages[1]);
    // The pages reuse the same cells: after the tab is tapped, cell 1 no longer shows the second
    // outfit but the second colour of the outfit in row 0, the one being worn.
    EXPECT_EQ(shop.ShopItems[1]->NameText->GetText(), cars.DataList[0].Colours[1].Title);
    TapAt(*shop.Pages[2]);
    EXPECT_FALSE(shown(shop.ShopItems[0]->Figure));
    EXPECT_TRUE(shown(shop.ShopItems[0]->Icon));
    EXPECT_EQ(shop.ShopItems[0]->StateText->GetText(), "IN USE");
}

// Every button under root lies inside a screen of w x h pixels.
void ExpectButtonsInside(engine::GameObject& root, int w, int h) {
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>()) {
        engine::Rect r = b->GetComponent<engine::RectTransform>()->ScreenRect();
        // Touching the border is allowed: at width 960, a button at x 900 that is 60 wide ends at
        // exactly 960 and passes.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= float(w) && r.y + r.height <= float(h))
            << b->GetGameObject().GetName();
    }
}

TEST_F(PlayerFacingTest, TheShopAndTheHallFitWholeInALandscapeWindow) {
    // Set before the game starts, so the screens are built for the landscape size from the
    // beginning.
    engine::Screen::SetSize(960, 540);
    SetAds();
    StartGame(3);
    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickSkin"));
    ShopScreen& shop = *Live<ShopScreen>();
    Step(2);
    ExpectButtonsInside(shop.GetGameObject(), 960, 540);
    // The tabs stay clear of the cells.
    engine::Rect tab = shop.Pages[0]->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Rect cell = shop.ShopItems[0]->GetComponent<engine::RectTransform>()->ScreenRect();
    // Screen y grows upwards, so this asks that the lower edge of the tab lies above the upper
    // edge of the cell.
    EXPECT_GT(tab.y, cell.y + cell.height);
    // The shop is closed first, since the home button pressed next belongs to the game screen
    // beneath it.
    ASSERT_TRUE(Tap(shop.GetGameObject(), "OnClickClose"));
    ASSERT_TRUE(Tap(GameScreenRoot(), "OnClickBack"));
    Step(2);
    ExpectButtonsInside(Screens().MainScreen->GetGameObject(), 960, 540);
}

// The doll's picture on screen: the box around its renderers as the main camera shows them.
engine::Rect ScreenBox(engine::GameObject& root) {
    engine::Camera* camera = engine::Camera::Main();
    // The box starts inside out, so the first projected corner sets both ends. With no renderers
    // under root it stays that way and has a negative width, which the doll's width check in the
    // overlay test catches.
    engine::Vector2 lo(1e9f), hi(-1e9f);
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>()) {
        engine::Vector3 half = r->Size * r->GetTransform().LossyScale() * 0.5f;
        // The three low bits of corner choose the sign on each axis, which gives all eight
        // corners: corner 5, binary 101, is +x, -y, +z. All are projected because which one lands
        // outermost depends on the camera.
        for (int corner = 0; corner < 8; ++corner) {
            engine::Vector3 d((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                              (corner & 4) ? half.z : -half.z);
            engine::Vector3 p = camera->WorldToScreenPoint(r->GetTransform().Position() + d);
            lo = glm::min(lo, engine::Vector2(p));
            hi = glm::max(hi, engine::Vector2(p));
        }
    }
    return engine::Rect::MinMax(lo, hi);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one
    // spanning 0 to 10 and one starting at 10 give 10 < 10, which is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every graphic a player sees over the level: drawn (not clear, not an empty text) and shown.
std::vector<engine::Graphic*> SeenGraphics(engine::GameObject& root) {
    std::vector<engine::Graphic*> seen;
    for (engine::Graphic* g : root.GetComponentsInChildren<engine::Graphic>()) {
        // Disabled graphics and those with an alpha below 0.05 hide nothing, so their rectangles
        // may lie over the doll without failing the test.
        if (!g->IsEnabled() || g->GetColor().a < 0.05f) continue;
        // The cast gives null for graphics that are not text, so those pass on to the list; only a
        // text with no characters is skipped.
        if (auto* text = dynamic_cast<engine::Text*>(g); text && text->GetText().empty()) continue;
        seen.push_back(g);
    }
    return seen;
}

TEST_F(PlayerFacingTest, TheOverlayLeavesTheDollAndTheRunnersInViewAtEverySize) {
    struct Size {
        int w, h;
    };
    // A portrait, a landscape and a larger portrait window. The first and third have the same
    // shape (540/960 and 1080/1920 are both 0.5625), so the third tests the scale alone.
    for (Size size : {Size{540, 960}, Size{960, 540}, Size{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::Screen::SetSize(size.w, size.h);
        SetAds();
        // The level is looked up by name rather than by a fixed number, and it has to be a red
        // light level because Level() casts to that type.
        StartGame(LevelOf("RedLight", "Level_3"));
        StepSeconds(3);  // the skip button shows once a video is ready
        RedGreenLightLevel& level = Level();
        ASSERT_NE(level.Doll, nullptr);
        engine::Rect doll = ScreenBox(level.Doll->GetGameObject());
        // Guards the checks that follow: an empty or inside-out box would overlap nothing, and the
        // test would pass without having seen the doll.
        ASSERT_GT(doll.width, 10);
        EXPECT_GE(doll.x, 0);
        EXPECT_LE(doll.x + doll.width, float(size.w));
        EXPECT_LE(doll.y + doll.height, float(size.h)) << "the doll's head is on the screen";
        std::vector<engine::Graphic*> seen = SeenGraphics(GameScreenRoot());
        // The graphics over the level come from two trees, the shared game screen and the level's
        // own UI, and both must leave the doll clear.
        for (engine::Graphic* g : SeenGraphics(level.UI->GetGameObject())) seen.push_back(g);
        for (engine::Graphic* g : seen)
            EXPECT_FALSE(Overlap(g->GetRectTransform()->ScreenRect(), doll)) << g->GetGameObject().GetName();
        // The skip button covers no runner where the race starts.
        engine::Button* skip = ScreenBot::FindButton(GameScreenRoot(), "OnClickSkip");
        ASSERT_NE(skip, nullptr) << "the skip button shows from level 3 with a video ready";
        engine::Rect skipRect = skip->GetComponent<engine::RectTransform>()->ScreenRect();
        // The list holds base class pointers so that the AI runners and the player go through the
        // same check.
        std::vector<RedGreenLightCharacter*> runners(level.AIList.begin(), level.AIList.end());
        runners.push_back(level.Player);
        for (RedGreenLightCharacter* runner : runners)
            EXPECT_FALSE(Overlap(skipRect, ScreenBox(runner->GetGameObject()))) << Bib(*runner);
        ExpectButtonsInside(GameScreenRoot(), size.w, size.h);
    }
}

}  // namespace
