/*
 * Handles at most one screen per frame: the coin reward first, then the skin reward, then the
 * shop, and with none of them open it considers opening the shop. Both reward screens go through
 * AnswerReward. NewScreen ties the flags and timers to one screen instance and resets them when
 * that changes, while m_check tracks whether the last tap has had its effect. The level's bot
 * polls Busy and waits.
 */
#include "shop/ShopBot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game.h"
#include "gameflow/GamePlay.h"
#include "screens/CoinReward.h"
#include "screens/GameScreen.h"
#include "screens/ScreenBot.h"
#include "screens/SkinReward.h"
#include "screens/UIManager.h"
#include "screens/VideoButton.h"
#include "shop/ShopCars.h"
#include "shop/ShopItemData.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"
#include "shop/UIShopItem.h"

namespace {
bool Visible(const engine::GameObject* go) {
    return go && go->ActiveInHierarchy() && !go->IsDestroyed();
}
// A true result also promises that the cell and its m_ShopItemData are not null, which callers
// rely on when they read the price.
bool Locked(const UIShopItem* cell) {
    return cell && Visible(&cell->GetGameObject()) && cell->m_ShopItemData && cell->m_ShopItemData->Lock;
}
}  // namespace

void ShopBot::LateUpdate() {
    // Real time: the screens are answered whatever the game's time scale.
    double now = engine::Time::UnscaledTime();
    // The finger has to advance before the busy test, or a gesture under way would never finish.
    m_finger.Tick(now);
    if (m_finger.Busy()) return;
    if (AnswerCoinReward(now) || AnswerSkinReward(now) || InShop(now)) return;
    OpenShopForLevel(now);
}

bool ShopBot::Busy(int level) {
    // The last condition covers the time between a level's start and OpenShopForLevel, so the
    // level's bot does not begin just before the shop opens.
    return m_opening || m_screen != 0 || (level != m_shopCheckedLevel && CanBuyCar());
}

bool ShopBot::CanBuyCar() {
    ShopCars* cars = ShopCars::Get(GetEngine().GetContent());
    if (!cars) return false;
    int coins = GGame::Game::User().Coins.Value();
    for (const auto& car : cars->DataList)
        if (car.Lock && !car.WatchVideo && car.Coin <= coins) return true;
    return false;
}

bool ShopBot::NewScreen(const engine::Component* screen, double now) {
    // By instance id: a later screen may take the place in memory of one that has gone.
    uint64_t id = screen ? screen->GetGameObject().GetInstanceID() : 0;
    if (id == m_screen) return false;
    m_screen = id;
    m_screenSince = now;
    m_check.Reset();
    m_videoAsked = m_videoWorking = m_leaving = false;
    m_progressAt = now;
    m_shopState = 0;
    return true;
}

void ShopBot::Tap(engine::Component& widget, double now) {
    // The wait for an effect starts only if the finger accepted the tap.
    if (m_finger.TapWidget(widget)) m_check.Acted(now);
}

// ---------------------------------------------------------------------------------------------
// Reward screens.

bool ShopBot::AnswerCoinReward(double now) {
    auto* reward = GetEngine().FindObjectOfType<CoinReward>();
    if (!reward) return false;
    bool masked = reward->TouchMask && reward->TouchMask->ActiveSelf();
    // A raised touch mask counts as working, since the screen is not ready for another tap.
    AnswerReward({reward, reward->GetComponentInChildren<VideoButton>(), reward->BtnNoThank,
                  reward->IsBusy() || masked},
                 now);
    return true;
}

bool ShopBot::AnswerSkinReward(double now) {
    auto* popup = GetEngine().FindObjectOfType<SkinReward>();
    if (!popup) return false;
    bool masked = popup->TouchMask && popup->TouchMask->ActiveSelf();
    AnswerReward({popup, popup->VideoButton, popup->BtnNoThank, popup->IsBusy() || masked}, now);
    return true;
}

void ShopBot::AnswerReward(const RewardView& view, double now) {
    NewScreen(view.screen, now);
    if (now - m_screenSince < ReadDura) return;
    if (view.working) {
        // The last tap took: the screen asks its video, grants or closes.
        m_check.Worked();
        // Remembered so that, if the screen becomes idle again while still open, the video is
        // known to have ended without closing it.
        if (m_videoAsked) m_videoWorking = true;
        return;
    }
    if (m_check.Watching() && !m_check.Overdue(now)) return;
    // One video per screen: one that came back without a reward, or whose button never took, is
    // not asked again.
    bool videoReady = view.video && view.video->IsEnable() && view.video->Button;
    // The button is tapped again while its tries last, but not after the video has once been under
    // way.
    if (Settings.watchAds && videoReady && !m_videoWorking && !(m_videoAsked && m_check.GaveUp())) {
        m_videoAsked = true;
        Tap(*view.video->Button, now);
    } else if (Visible(view.noThank)) {
        // Declining gets its own fresh tries, not those used up on the video button. m_videoAsked
        // is then cleared so this reset happens once, and m_videoWorking is set so a video that
        // becomes ready later does not change the decision.
        if (m_videoAsked) m_check.Reset();
        m_videoAsked = false;
        m_videoWorking = true;
        if (auto* rect = view.noThank->GetComponent<engine::RectTransform>()) Tap(*rect, now);
    }
}

// ---------------------------------------------------------------------------------------------
// The shop.

engine::Button* ShopBot::ShopButton() {
    if (!UIManager::Instance || !UIManager::Instance->GameScreen) return nullptr;
    engine::Button* button =
        ScreenBot::FindButton(UIManager::Instance->GameScreen->GetGameObject(), "OnClickSkin");
    return button && Visible(&button->GetGameObject()) ? button : nullptr;
}

UIShopItem* ShopBot::AffordableCell(ShopScreen& shop) {
    int coins = GGame::Game::User().Coins.Value();
    // Takes the first match in cell order, not the cheapest.
    for (UIShopItem* cell : shop.ShopItems)
        if (Locked(cell) && !cell->m_ShopItemData->WatchVideo && cell->m_ShopItemData->Coin <= coins)
            return cell;
    return nullptr;
}

UIShopItem* ShopBot::VideoCell(ShopScreen& shop) {
    for (UIShopItem* cell : shop.ShopItems)
        if (Locked(cell) && cell->m_ShopItemData->WatchVideo) return cell;
    return nullptr;
}

bool ShopBot::ShopProgressed(ShopScreen& shop) {
    // What a person sees change: the selection, the page, the coins, the locks and video counts.
    long state = GGame::Game::User().Coins.Value();
    if (shop.m_currentPage) state = state * 31 + shop.m_currentPage->itemStartIdx + 1;
    state = state * 31 + long(reinterpret_cast<uintptr_t>(shop.m_currentPage) % 9973);
    for (UIShopItem* cell : shop.ShopItems) {
        if (!cell || !cell->m_ShopItemData) continue;
        // Each cell adds a small code: selected, locked and with one video watched gives 1 + 2 + 4
        // = 7. Multiplying by 31 keeps the cell's position significant.
        state = state * 31 + (cell->IsSelect ? 1 : 0) + (cell->m_ShopItemData->Lock ? 2 : 0) +
                4 * cell->m_ShopItemData->VideoWatched;
    }
    bool changed = state != m_shopState;
    m_shopState = state;
    return changed;
}

void ShopBot::LeaveShop(ShopScreen& shop, double now) {
    // Stays set until NewScreen clears it, so later frames keep trying to close the shop instead
    // of choosing another item.
    m_leaving = true;
    if (m_check.Watching() && !m_check.Overdue(now)) return;
    if (engine::Button* close = ScreenBot::FindButton(shop.GetGameObject(), "OnClickClose")) Tap(*close, now);
}

bool ShopBot::InShop(double now) {
    ShopScreen* shop = GetEngine().FindObjectOfType<ShopScreen>();
    if (!shop) {
        m_opening = m_opening && !m_check.Overdue(now);
        // A reward screen that has gone also ends up here, and setting m_screen back to 0 is what
        // lets Busy release the level.
        if (m_opening || m_screen == 0) return false;
        NewScreen(nullptr, now);  // the shop has closed
        return false;
    }
    if (m_opening) {
        m_opening = false;  // the shop button took
        m_check.Worked();
    }
    // The first look only records the state, so that opening the shop does not count as progress.
    if (NewScreen(shop, now)) ShopProgressed(*shop);
    if (now - m_screenSince < ReadDura) return true;
    if (shop->IsVideoRequesting()) {
        m_videoWorking = true;
        // Time spent waiting for a video must not count towards GiveUpDura.
        m_progressAt = now;
        m_check.Worked();
        return true;
    }
    bool progressed = ShopProgressed(*shop);
    // The video ended and nothing in the shop changed. This must be worked out before
    // m_videoWorking is cleared below.
    bool refused = m_videoWorking && !progressed;
    m_videoWorking = false;
    if (progressed) {
        m_progressAt = now;
        m_check.Worked();
    }
    if (refused || m_leaving || now - m_progressAt > GiveUpDura) {
        LeaveShop(*shop, now);
        return true;
    }
    if (m_check.Watching() && !m_check.Overdue(now)) return true;

    // The order matters: buy what is selected, else select something affordable, else try one
    // video, else turn the page. Buying takes two passes: with 500 coins, a 300-coin item is
    // selected by the first tap and bought by the next.
    UIShopItem* selected = shop->SelectedItem();
    bool selectedLocked = Locked(selected);
    if (selectedLocked && !selected->m_ShopItemData->WatchVideo && shop->BtnBuy &&
        Visible(&shop->BtnBuy->GetGameObject())) {
        Tap(*shop->BtnBuy, now);
    } else if (UIShopItem* cell = AffordableCell(*shop); cell && cell != selected) {
        Tap(*cell, now);
    } else if (Settings.watchAds && !m_videoAsked && selectedLocked && selected->m_ShopItemData->WatchVideo &&
               shop->BtnVideo && Visible(&shop->BtnVideo->GetGameObject())) {
        m_videoAsked = true;
        Tap(*shop->BtnVideo, now);
    } else if (UIShopItem* video = Settings.watchAds && !m_videoAsked ? VideoCell(*shop) : nullptr;
               video && video != selected) {
        Tap(*video, now);
    } else if (shop->m_currentPage &&
               shop->m_currentPage->itemStartIdx + ShopPage::CellCount < shop->m_currentPage->ItemCount() &&
               shop->PageRect) {
        // A swipe to the left across the grid shows the next page.
        engine::Vector2 centre = shop->PageRect->ScreenRect().Center();
        // On a screen 1080 wide the reach is 270, so the swipe travels 540 from right to left.
        float reach = float(engine::Screen::Width()) * 0.25f;
        m_finger.Swipe(centre + engine::Vector2(reach, 0), centre - engine::Vector2(reach, 0), now);
        m_check.Acted(now);
    } else {
        LeaveShop(*shop, now);
    }
    return true;
}

void ShopBot::OpenShopForLevel(double now) {
    GamePlay* game = GamePlay::Instance;
    if (m_opening || !game || !game->IsGameState() || !game->IsStageReady ||
        game->CurrentLevel == m_shopCheckedLevel)
        return;
    // Marked before the coins are checked, so a level is considered once and the shop is not
    // reopened after it closes.
    m_shopCheckedLevel = game->CurrentLevel;
    if (!CanBuyCar()) return;
    if (engine::Button* button = ShopButton()) {
        m_check.Reset();
        Tap(*button, now);
        // Keeps Busy true while the shop has not yet appeared.
        m_opening = true;  // until the shop shows, or the tap's patience runs out
    }
}

ENGINE_REGISTER_TYPE(ShopBot, void, "ShopBot") {}
