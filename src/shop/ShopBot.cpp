#include "shop/ShopBot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game.h"
#include "gameflow/GamePlay.h"
#include "screens/CoinReward.h"
#include "screens/GameScreen.h"
#include "screens/SkinReward.h"
#include "screens/UIManager.h"
#include "screens/VideoButton.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"
#include "shop/UIShopItem.h"

namespace {
bool Visible(engine::GameObject* go) {
    return go && go->ActiveInHierarchy() && !go->IsDestroyed();
}
}  // namespace

void ShopBot::LateUpdate() {
    // A tap is a press now and a release at the same point the next frame.
    if (m_fingerDown) {
        engine::Input::Release(FingerId, m_releaseAt);
        m_fingerDown = false;
        return;
    }
    if (AnswerCoinReward() || AnswerSkinReward()) return;
    Shop();
}

bool ShopBot::Ready(const void* screen) {
    double now = engine::Time::RealtimeSinceStartup();
    if (screen != m_screen) {
        m_screen = screen;
        m_screenSince = now;
    }
    return now - m_screenSince >= ReadDura;
}

void ShopBot::Tap(engine::Component& widget) {
    Tap(widget.GetGameObject());
}

void ShopBot::Tap(engine::GameObject& widget) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 at = rect->ScreenRect().Center();
    engine::Input::Press(FingerId, at);
    m_releaseAt = at;
    m_fingerDown = true;
    m_screenSince = engine::Time::RealtimeSinceStartup();
}

bool ShopBot::AnswerCoinReward() {
    auto* reward = GetEngine().FindObjectOfType<CoinReward>();
    if (!reward) return false;
    if (!Ready(reward) || reward->IsBusy() || (reward->TouchMask && reward->TouchMask->ActiveSelf()))
        return true;
    auto* video = reward->GetComponentInChildren<VideoButton>();
    if (Settings.watchAds && video && video->IsEnable() && video->Button)
        Tap(*video->Button);
    else if (Visible(reward->BtnNoThank))
        Tap(*reward->BtnNoThank);
    return true;
}

bool ShopBot::AnswerSkinReward() {
    auto* popup = GetEngine().FindObjectOfType<SkinReward>();
    if (!popup) return false;
    if (!Ready(popup) || (popup->TouchMask && popup->TouchMask->ActiveSelf())) return true;
    if (Settings.watchAds && popup->VideoButton && popup->VideoButton->IsEnable() &&
        popup->VideoButton->Button)
        Tap(*popup->VideoButton->Button);
    else if (Visible(popup->BtnNoThank))
        Tap(*popup->BtnNoThank);
    return true;
}

engine::Button* ShopBot::ShopButton() {
    if (!UIManager::Instance || !UIManager::Instance->GameScreen) return nullptr;
    for (auto* button :
         UIManager::Instance->GameScreen->GetGameObject().GetComponentsInChildren<engine::Button>())
        for (const auto& call : button->OnClick)
            if (call.Operation == "OnClickSkin" && Visible(&button->GetGameObject())) return button;
    return nullptr;
}

UIShopItem* ShopBot::AffordableCell(ShopScreen& shop) {
    int coins = GGame::Game::User().Coins.Value();
    for (UIShopItem* cell : shop.ShopItems)
        if (cell && Visible(&cell->GetGameObject()) && cell->m_ShopItemData && cell->m_ShopItemData->Lock &&
            !cell->m_ShopItemData->WatchVideo && cell->m_ShopItemData->Coin <= coins)
            return cell;
    return nullptr;
}

bool ShopBot::Shop() {
    GamePlay* game = GamePlay::Instance;
    ShopScreen* shop = GetEngine().FindObjectOfType<ShopScreen>();
    if (shop) {
        if (!Ready(shop)) return true;
        // A few steps at most, so that a shop that does not answer as expected is left again.
        if (++m_shopSteps > 8) {
            shop->OnClickClose();
            return true;
        }
        UIShopItem* selected = shop->SelectedItem();
        if (selected && selected->m_ShopItemData && selected->m_ShopItemData->Lock && shop->BtnBuy &&
            Visible(&shop->BtnBuy->GetGameObject())) {
            Tap(*shop->BtnBuy);
        } else if (UIShopItem* cell = AffordableCell(*shop); cell && cell != selected) {
            Tap(*cell);
        } else if (shop->m_currentPage && shop->m_currentPage->itemStartIdx + ShopPage::CellCount <
                                              shop->m_currentPage->ItemCount()) {
            // A swipe to the left across the grid shows the next page.
            engine::Vector2 from =
                shop->PageRect ? shop->PageRect->ScreenRect().Center() : engine::Vector2(540, 960);
            engine::Input::Press(FingerId, from + engine::Vector2(250, 0));
            engine::Input::Move(FingerId, from - engine::Vector2(250, 0));
            m_releaseAt = from - engine::Vector2(250, 0);
            m_fingerDown = true;
            m_screenSince = engine::Time::RealtimeSinceStartup();
        } else {
            shop->OnClickClose();
        }
        return true;
    }
    m_shopSteps = 0;
    if (!game || !game->IsGameState() || game->CurrentLevel == m_shopCheckedLevel || !game->IsStageReady)
        return false;
    m_shopCheckedLevel = game->CurrentLevel;
    ShopCars* cars = ShopCars::Get(GetEngine().GetContent());
    if (!cars) return false;
    int coins = GGame::Game::User().Coins.Value();
    bool affordable = false;
    for (const auto& car : cars->DataList) affordable |= car.Lock && !car.WatchVideo && car.Coin <= coins;
    if (!affordable) return false;
    if (engine::Button* button = ShopButton())
        Tap(*button);
    else if (UIManager::Instance)
        UIManager::Instance->ShowShopScreen();
    return true;
}

ENGINE_REGISTER_TYPE(ShopBot, void, "ShopBot") {}
