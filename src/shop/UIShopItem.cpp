/*
 * Shows one shop item in a cell and carries out the purchases made on it. SetData binds the item
 * and draws everything; after that Refresh redraws the lock, price and state from the item's own
 * fields, so a change is made on the item first and drawn second. Buy and a finished WatchVideo
 * unlock the item and go on through MakeCurrent, which stores the choice, redraws the cell and
 * tells the host. The item and its catalogue belong to others; the cell keeps plain pointers to
 * them.
 */
#include "shop/UIShopItem.h"

#include <string>

#include "analytics/GAWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "screens/ScreenAds.h"
#include "shop/OutfitFigure.h"
#include "shop/ShopCars.h"
#include "shop/ShopCellHost.h"
#include "shop/ShopControls.h"

namespace {
// Accepts null, so a cell laid out without one of these objects simply does not show it.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void UIShopItem::OnClick() {
    if (m_host && m_ShopItemData) m_host->OnCellClicked(*this);
}

// The item must be of the class that type names, because the casts below are unchecked. On the Car
// page the item itself is the car and the car argument is ignored. The pointers that do not fit
// the type become null, so a cell bound again keeps nothing of its former item.
void UIShopItem::SetData(ShopData* catalogue, ShopType type, ShopItemData* item, ShopCarData* car) {
    m_ShopData = catalogue;
    m_type = type;
    m_ShopItemData = item;
    m_ShopCarData = type == ShopType::Car ? static_cast<ShopCarData*>(item) : car;
    m_ShopColourData = type == ShopType::Colour ? static_cast<ShopColourData*>(item) : nullptr;
    m_ShopControlData = type == ShopType::Control ? static_cast<ShopControlData*>(item) : nullptr;
    RefreshPicture();
    Refresh();
}

void UIShopItem::RefreshPicture() {
    bool figure = m_type != ShopType::Control && Figure && m_ShopCarData;
    if (Figure) Figure->GetGameObject().SetActive(figure);
    if (figure) {
        // A colour cell shows its own colour on the outfit, a car cell the colour the car has now.
        // White remains for a car without colours.
        engine::Color colour = engine::Color::White();
        if (m_ShopColourData)
            colour = m_ShopColourData->Mat1;
        else if (!m_ShopCarData->Colours.empty())
            colour = m_ShopCarData->Colours[size_t(m_ShopCarData->GetCurrentColour())].Mat1;
        Figure->Show(GetEngine().GetContent(), *m_ShopCarData, colour);
    }
    // Icon always serves controls, and stands in for cars and colours only where the cell has no
    // Figure. With a Figure the sprite stays empty, which hides the image.
    if (Icon) {
        std::string sprite;
        if (m_ShopControlData)
            sprite = m_ShopControlData->SteerWheel;
        else if (!Figure && m_ShopColourData)
            sprite = m_ShopColourData->Icon;
        else if (!Figure && m_ShopCarData)
            sprite = m_ShopCarData->Icon;
        Icon->GetGameObject().SetActive(!sprite.empty());
        Icon->SetSprite(sprite);
    }
    // Only a car cell falls back to the car's name. An untitled colour shows no name, although its
    // car is known.
    if (NameText && m_ShopItemData)
        NameText->SetText(!m_ShopItemData->Title.empty()             ? m_ShopItemData->Title
                          : m_ShopCarData && m_type == ShopType::Car ? m_ShopCarData->Name
                                                                     : std::string());
}

// Videos watched over videos needed: 1 of 3 gives "1/3", which Refresh shows as "VIDEO 1/3".
std::string UIShopItem::VideoText(const ShopItemData& item) {
    return std::to_string(item.VideoWatched) + "/" + std::to_string(item.VideoCount);
}

// Redraws only what depends on Used and on the lock text, so it can run alone when another item
// becomes the current one.
void UIShopItem::RefreshCurrentMark() {
    if (!m_ShopItemData) return;
    const ShopItemData& item = *m_ShopItemData;
    SetActive(CurrentIcon, item.Used);
    if (StateText) {
        StateText->GetGameObject().SetActive(!item.Lock);
        StateText->SetText(!item.Used ? "OWNED" : m_type == ShopType::Control ? "IN USE" : "WORN");
    }
}

void UIShopItem::Refresh() {
    if (!m_ShopItemData) return;
    const ShopItemData& item = *m_ShopItemData;
    RefreshCurrentMark();
    SetActive(Lock, item.Lock);
    // A locked item shows either the video line or the price, by WatchVideo; an unlocked one shows
    // neither.
    SetActive(Ad, item.WatchVideo && item.Lock);
    if (AdText) AdText->SetText("VIDEO " + VideoText(item));
    SetActive(Price, !item.WatchVideo && item.Lock);
    if (PriceText) PriceText->SetText(std::to_string(item.Coin));
}

void UIShopItem::SetSelect(bool select) {
    IsSelect = select;
    SetActive(SelectFrame, select);
}

// The cell is redrawn before the host hears of the change.
void UIShopItem::Changed() {
    Refresh();
    if (m_host) m_host->OnCellChanged(*this);
}

void UIShopItem::MakeCurrent() {
    if (!m_ShopItemData) return;
    // The catalogue's current item and the profile's outfit (CarSkin) change together.
    auto batch = engine::Prefs::Get().BeginBatch();
    if (m_type == ShopType::Colour) {
        // A colour is chosen per car, so the choice is kept on the car. Cars and controls are
        // chosen in their catalogue.
        if (m_ShopCarData) m_ShopCarData->SetCurrentColour(m_ShopItemData->Index);
    } else if (m_ShopData) {
        m_ShopData->SetCurrent(m_ShopItemData->Index);
    }
    // Stored at once: a choice kept only in memory would be undone by the next start.
    if (m_ShopData) m_ShopData->Save();
    Changed();
}

// Does nothing for an item that is missing, already unlocked or paid for with videos, so a
// repeated tap cannot charge twice.
void UIShopItem::Buy() {
    if (!m_ShopItemData || !m_ShopItemData->Lock || m_ShopItemData->WatchVideo) return;
    auto& user = GGame::Game::User();
    // A balance equal to the price is enough: 500 coins buy an item for 500 and leave 0.
    if (user.Coins.Value() < m_ShopItemData->Coin) return;
    {
        // The coins and the item they bought reach the store together, or neither does.
        auto batch = engine::Prefs::Get().BeginBatch();
        user.AddCoins(-(long long)m_ShopItemData->Coin);
        // Must precede MakeCurrent, whose redraw reads Lock.
        m_ShopItemData->Lock = false;
        if (m_ShopData) m_ShopData->Save();
        MakeCurrent();
    }
    // Reported after the block above has closed its batch.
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
    // One request at a time for the whole screen: a second tap must not pay out twice.
    if (m_host && !m_host->BeginVideoRequest()) return;
    ShopItemData* item = m_ShopItemData;
    // The video may end after the shop is closed.
    ScreenAds::ShowRewardedVideo(
        [this, self = engine::ObjectHandle(this), item](bool isShowSucc, bool isRewarded, Advertiser) {
            // The handle tests empty once the cell is gone; no member may be touched before this
            // check.
            if (!self) return;
            // Released before the result is looked at, so a failed or unfinished video also lets
            // the next request start.
            if (m_host) m_host->EndVideoRequest();
            // The cell may show another item by now; the video paid for the one it was asked for.
            if (!isShowSucc || !isRewarded || item != m_ShopItemData || !item->Lock) return;
            auto batch = engine::Prefs::Get().BeginBatch();
            item->VideoWatched += 1;
            // With 3 videos needed, the counts 1 and 2 only redraw the cell; the third unlocks the
            // item and makes it current.
            if (item->VideoWatched >= item->VideoCount) {
                item->Lock = false;
                MakeCurrent();
            } else {
                Refresh();
            }
            SendVideoAnalytics();
            // MakeCurrent saves only on the unlocking video; this call also stores the progress of
            // the earlier ones.
            if (m_ShopData) m_ShopData->Save();
        },
        AdPlacement::ShopVideo);
}

// Reads the item without a null check: the callback has just matched it against the item it was
// started for.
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

// The strings are the names by which these fields and operations are reached, so they must change
// together with whatever uses them. The bound item and the host are not registered; they come from
// SetData and SetHost.
ENGINE_REGISTER_TYPE(UIShopItem, void, "UIShopItem") {
    type.Field("Icon", &UIShopItem::Icon);
    type.Field("SelectFrame", &UIShopItem::SelectFrame);
    type.Field("CurrentIcon", &UIShopItem::CurrentIcon);
    type.Field("Ad", &UIShopItem::Ad);
    type.Field("Lock", &UIShopItem::Lock);
    type.Field("AdText", &UIShopItem::AdText);
    type.Field("Figure", &UIShopItem::Figure);
    type.Field("NameText", &UIShopItem::NameText);
    type.Field("Price", &UIShopItem::Price);
    type.Field("PriceText", &UIShopItem::PriceText);
    type.Field("StateText", &UIShopItem::StateText);
    type.Operation("OnClick", &UIShopItem::OnClick);
    type.Operation("Buy", &UIShopItem::Buy);
    type.Operation("WatchVideo", &UIShopItem::WatchVideo);
}
