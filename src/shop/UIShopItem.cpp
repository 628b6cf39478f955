#include "shop/UIShopItem.h"

#include <string>

#include "analytics/GAWrapper.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "gameflow/GamePlay.h"
#include "screens/GameScreen.h"
#include "screens/ScreenAds.h"
#include "screens/UIManager.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"
#include "shop/ShopPage.h"
#include "shop/ShopScreen.h"

namespace {
void Show(engine::Component* c, bool active) {
    if (c) c->GetGameObject().SetActive(active);
}
}  // namespace

void UIShopItem::OnDestroy() {
    *m_alive = false;
}

void UIShopItem::SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void UIShopItem::OnClick() {
    if (m_page) m_page->OnSelect(this);
}

void UIShopItem::SetData(ShopPage* page, ShopCars* cars, ShopCarData* car) {
    m_page = page;
    m_ShopData = cars;
    m_ShopCarData = car;
    m_ShopColourData = nullptr;
    m_ShopControlData = nullptr;
    m_ShopItemData = car;
    m_type = ShopType::Car;
    if (Icon && car) Icon->SetSprite(car->Icon);
    Refresh();
}

void UIShopItem::SetData(ShopPage* page, ShopCars* cars, ShopCarData* car, ShopColourData* colour) {
    m_page = page;
    m_ShopData = cars;
    m_ShopCarData = car;
    m_ShopColourData = colour;
    m_ShopControlData = nullptr;
    m_ShopItemData = colour;
    m_type = ShopType::Colour;
    if (Icon && colour) Icon->SetSprite(colour->Icon);
    Refresh();
}

void UIShopItem::SetData(ShopPage* page, ShopControls* controls, ShopControlData* control) {
    m_page = page;
    m_ShopData = controls;
    m_ShopCarData = nullptr;
    m_ShopColourData = nullptr;
    m_ShopControlData = control;
    m_ShopItemData = control;
    m_type = ShopType::Control;
    if (Icon && control) Icon->SetSprite(control->SteerWheel);
    Refresh();
}

void UIShopItem::RefreshCurrentMark() {
    if (!m_ShopItemData) return;
    SetActive(CurrentIcon, m_ShopItemData->Used);
    if (m_type == ShopType::Control && m_ShopItemData->Used && UIManager::Instance &&
        UIManager::Instance->GameScreen)
        UIManager::Instance->GameScreen->ResetControl();
}

void UIShopItem::Refresh() {
    if (!m_ShopItemData) return;
    RefreshCurrentMark();
    SetSelect(m_page && m_page->SelectedItemIdx == m_ShopItemData->Index);
    SetActive(Lock, m_ShopItemData->Lock);
    SetActive(Ad, m_ShopItemData->WatchVideo && m_ShopItemData->Lock);
    if (AdText)
        AdText->SetText(std::to_string(m_ShopItemData->VideoWatched) + "/" +
                        std::to_string(m_ShopItemData->VideoCount));
}

void UIShopItem::SetSelect(bool select) {
    IsSelect = select;
    SetActive(SelectFrame, select);
    if (!select || !m_ShopItemData) return;
    ShopScreen* shop = m_page ? m_page->GetShop() : nullptr;
    if (m_type == ShopType::Car && GamePlay::Instance)
        GamePlay::Instance->OnCarSkinChanged(m_ShopItemData->Index);
    if (m_type == ShopType::Control && shop && m_ShopControlData) {
        if (shop->SteerWheelImg) shop->SteerWheelImg->SetSprite(m_ShopControlData->SteerWheel);
        if (shop->GearRailImg) shop->GearRailImg->SetSprite(m_ShopControlData->GearRail);
        if (shop->GearStickImg) shop->GearStickImg->SetSprite(m_ShopControlData->GearStick);
    }
    if (!shop) return;
    Show(shop->BtnBuyNoMoney, false);
    if (!m_ShopItemData->Lock) {
        Show(shop->BtnBuy, false);
        Show(shop->BtnVideo, false);
        MakeCurrent();
    } else if (m_ShopItemData->WatchVideo) {
        Show(shop->BtnBuy, false);
        Show(shop->BtnVideo, true);
    } else {
        Show(shop->BtnVideo, false);
        for (engine::Text* text : shop->BtnBuyCoinTexts)
            if (text) text->SetText(std::to_string(m_ShopItemData->Coin));
        bool affordable = GGame::Game::User().Coins.Value() >= m_ShopItemData->Coin;
        Show(shop->BtnBuy, affordable);
        Show(shop->BtnBuyNoMoney, !affordable);
    }
}

void UIShopItem::MakeCurrent() {
    if (!m_ShopItemData) return;
    // The catalogue's current item and the profile's outfit (CarSkin) change together.
    auto batch = engine::Prefs::Get().BeginBatch();
    if (m_type == ShopType::Colour) {
        if (m_ShopCarData) m_ShopCarData->SetCurrentColour(m_ShopItemData->Index);
    } else if (m_ShopData) {
        m_ShopData->SetCurrent(m_ShopItemData->Index);
    }
    // Stored at once: a choice kept only in memory would be undone by the next start.
    if (m_ShopData) m_ShopData->Save();
    if (m_page) m_page->RefreshCurrent();
}

void UIShopItem::HideButtons() {
    ShopScreen* shop = m_page ? m_page->GetShop() : nullptr;
    if (!shop) return;
    Show(shop->BtnBuy, false);
    Show(shop->BtnBuyNoMoney, false);
    Show(shop->BtnVideo, false);
}

void UIShopItem::Buy() {
    if (!m_ShopItemData || !m_ShopItemData->Lock || m_ShopItemData->WatchVideo) return;
    auto& user = GGame::Game::User();
    if (user.Coins.Value() < m_ShopItemData->Coin) return;
    {
        // The coins and the item they bought reach the store together, or neither does.
        auto batch = engine::Prefs::Get().BeginBatch();
        user.AddCoins(-(long long)m_ShopItemData->Coin);
        m_ShopItemData->Lock = false;
        if (m_ShopData) m_ShopData->Save();
        SetActive(Lock, false);
        MakeCurrent();
    }
    HideButtons();
    int index = m_ShopItemData->Index;
    switch (m_type) {
        case ShopType::Car:
            GAWrapper::PE_ShopGetCar(index);
            break;
        case ShopType::Control:
            GAWrapper::PE_ShopGetControl(index);
            GAWrapper::RE_ShopGoldBuySteerWheel(index, m_ShopItemData->Coin);
            break;
        case ShopType::Colour:
            GAWrapper::PE_ShopGetColor(m_ShopCarData ? m_ShopCarData->Index : 0, index);
            break;
    }
}

void UIShopItem::WatchVideo() {
    if (!m_ShopItemData || !m_ShopItemData->Lock || !m_ShopItemData->WatchVideo) return;
    ShopScreen* shop = m_page ? m_page->GetShop() : nullptr;
    // One request at a time for the whole screen: a second tap must not pay out twice.
    if (shop && shop->IsVideoRequesting()) return;
    if (shop) shop->SetVideoRequesting(true);
    std::shared_ptr<bool> alive = m_alive;
    ShopItemData* item = m_ShopItemData;
    ScreenAds::ShowRewardedVideo(
        [this, alive, item](bool isShowSucc, bool isRewarded, Advertiser) {
            if (!*alive) return;
            if (ShopScreen* s = m_page ? m_page->GetShop() : nullptr) s->SetVideoRequesting(false);
            // The cell may show another item by now; the video paid for the one it was asked for.
            if (!isShowSucc || !isRewarded || item != m_ShopItemData || !item->Lock) return;
            auto batch = engine::Prefs::Get().BeginBatch();
            item->VideoWatched += 1;
            if (AdText)
                AdText->SetText(std::to_string(item->VideoWatched) + "/" + std::to_string(item->VideoCount));
            if (item->VideoWatched >= item->VideoCount) {
                item->Lock = false;
                SetActive(Lock, false);
                SetActive(Ad, false);
                MakeCurrent();
                HideButtons();
            }
            SendVideoAnalytics();
            if (m_ShopData) m_ShopData->Save();
        },
        AdPlacement::ShopVideo);
}

void UIShopItem::SendVideoAnalytics() {
    int index = m_ShopItemData->Index;
    switch (m_type) {
        case ShopType::Colour: {
            int car = m_ShopCarData ? m_ShopCarData->Index : 0;
            GAWrapper::RE_ShopVideoGotColor(car, index);
            GAWrapper::PE_ShopGetColor(car, index);
            break;
        }
        case ShopType::Control:
            GAWrapper::RE_ShopVideoGotSteerWheel(index);
            GAWrapper::PE_ShopGetControl(index);
            break;
        case ShopType::Car:
            GAWrapper::RE_ShopVideoGotCar(index);
            GAWrapper::PE_ShopGetCar(index);
            break;
    }
}

ENGINE_REGISTER_TYPE(UIShopItem, void, "UIShopItem") {
    type.Field("Icon", &UIShopItem::Icon);
    type.Field("SelectFrame", &UIShopItem::SelectFrame);
    type.Field("CurrentIcon", &UIShopItem::CurrentIcon);
    type.Field("Ad", &UIShopItem::Ad);
    type.Field("Lock", &UIShopItem::Lock);
    type.Field("AdText", &UIShopItem::AdText);
    type.Operation("OnClick", &UIShopItem::OnClick);
    type.Operation("Buy", &UIShopItem::Buy);
    type.Operation("WatchVideo", &UIShopItem::WatchVideo);
}
