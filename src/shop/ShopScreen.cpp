/*
 * Carries tab, swipe, cell and button events through to what the shop shows. A tab goes through
 * SetPage, where the page chooses its selection and window before RefreshPage fills the cells from
 * them; paging enters at RefreshPage directly. A tap moves the selection, and ShowButtonsFor then
 * offers a way to pay or makes an unlocked item current. Paying is left to the selected cell, and
 * OnCellChanged brings the other cells and the buttons up to date. The page's SelectedItemIdx and
 * the cells' select marks must agree, because the buy and video buttons act on the marks.
 */
#include "shop/ShopScreen.h"

#include <algorithm>

#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/PointerGesture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "screens/GameScreen.h"
#include "screens/UIManager.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"
#include "shop/ShopPage.h"
#include "shop/UIShopItem.h"

namespace {
// Takes null so that a button left unset in the content is skipped.
void Show(engine::Component* c, bool active) {
    if (c) c->GetGameObject().SetActive(active);
}
}  // namespace

void ShopScreen::Awake() {
    // The catalogues are shared assets: the first screen of the run reads their stored state.
    ShopCars::Get(GetEngine().GetContent());
    // Both catalogues must be initialised before SetPage at the end of Awake, which reads the
    // current item and the locks.
    ShopControls::Get(GetEngine().GetContent());
    // Cells get their host before the first page fills them, since filling can already make an
    // item current.
    for (UIShopItem* cell : ShopItems)
        if (cell) cell->SetHost(this);
    for (ShopPage* page : Pages) {
        if (!page) continue;
        page->onClickTab.AddListener([this](ShopPage& p) {
            AudioManager::PlayButtonSound();
            SetPage(&p);
        });
        page->onPaged.AddListener([this](ShopPage& p) {
            // A page that is not on screen may move its window without disturbing the cells.
            if (&p == m_currentPage) RefreshPage();
        });
    }
    // Puts the previews into a known state even when there is no first page to do it.
    HideControlsPreview();
    if (!Pages.empty()) SetPage(Pages[0]);
}

void ShopScreen::SetPage(ShopPage* page) {
    // Pressing the active tab again changes nothing, so the selection and the window stay where
    // the player left them.
    if (!page || page == m_currentPage) return;
    m_currentPage = page;
    // Must come before RefreshPage, which reads the selection and window start set here.
    page->SetActive();
    if (Title) Title->SetText(page->Name);
    RefreshTabs();
    SetPreview(page->Type() == ShopType::Control);
    RefreshPage();
}

void ShopScreen::RefreshTabs() {
    for (ShopPage* page : Pages) {
        if (!page) continue;
        // Element 0 of both colour lists is for the active tab and element 1 for the rest; a list
        // that is too short leaves the colour unchanged.
        size_t look = page == m_currentPage ? 0 : 1;
        if (page->TabBg && look < TabBgColors.size()) page->TabBg->SetColor(TabBgColors[look]);
        if (page->TabLabel && look < TabLabelColors.size()) page->TabLabel->SetColor(TabLabelColors[look]);
        // The active tab also stands a little taller than the others.
        float scale = look == 0 ? 1.08f : 1.f;
        page->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void ShopScreen::RefreshPage() {
    ShopPage* page = m_currentPage;
    if (!page) return;
    UIShopItem* selected = nullptr;
    for (size_t i = 0; i < ShopItems.size(); ++i) {
        UIShopItem* cell = ShopItems[i];
        if (!cell) continue;
        // Cell 2 of the window starting at 6 shows item 8; past the end of the list Item gives
        // null and the cell is hidden.
        int idx = page->itemStartIdx + int(i);
        ShopItemData* item = page->Item(idx);
        cell->GetGameObject().SetActive(item != nullptr);
        if (!item) {
            // Clears the mark left by the previous page, so that a hidden cell does not stay
            // selected.
            cell->SetSelect(false);
            continue;
        }
        cell->SetData(page->Data(), page->Type(), item, page->Car());
        bool isSelected = page->SelectedItemIdx == idx;
        cell->SetSelect(isSelected);
        if (isSelected) selected = cell;
    }
    // Waits until every cell is filled, because ShowButtonsFor can make the item current and so
    // cause all visible cells to be refreshed. When the selected item lies in another window, no
    // cell is marked and no button is offered.
    if (selected)
        ShowButtonsFor(*selected);
    else
        HideButtons();
    RefreshPagePoints();
}

void ShopScreen::RefreshPagePoints() {
    if (!m_currentPage) return;
    // Thirteen items make three pages, so dots 0 to 2 show; a single page shows none. With the
    // window at 12, ShownPage is 2 and the third select point lights.
    int pages = m_currentPage->PageCount();
    for (size_t i = 0; i < PagePoints.size(); ++i)
        if (PagePoints[i]) PagePoints[i]->SetActive(pages > 1 && int(i) < pages);
    for (size_t i = 0; i < PageSelectPoints.size(); ++i)
        if (PageSelectPoints[i]) PageSelectPoints[i]->SetActive(int(i) == m_currentPage->ShownPage());
}

void ShopScreen::OnCellClicked(UIShopItem& cell) {
    AudioManager::PlayButtonSound();
    if (!m_currentPage) return;
    auto it = std::find(ShopItems.begin(), ShopItems.end(), &cell);
    // The item index is worked out from the cell's place in ShopItems, so a cell outside that list
    // cannot be handled.
    if (it == ShopItems.end()) return;
    // Deselect first and set the index before selecting, so that the buttons and the current mark
    // end up describing the chosen item.
    for (UIShopItem* other : ShopItems)
        if (other && other != &cell) other->SetSelect(false);
    // With the window at 6, a tap on the third cell selects item 6 + 2 = 8.
    m_currentPage->SelectedItemIdx = m_currentPage->itemStartIdx + int(it - ShopItems.begin());
    cell.SetSelect(true);
    ShowButtonsFor(cell);
}

// Picks one of four outcomes: nothing to press for an unlocked item, the video button, the buy
// button, or the not-enough-coins button. For a control set it first puts the set's pictures into
// the previews, locked or not, so that a player can see it before paying.
void ShopScreen::ShowButtonsFor(UIShopItem& cell) {
    ShopItemData* item = cell.m_ShopItemData;
    if (!item) return;
    if (cell.m_type == ShopType::Control && cell.m_ShopControlData) {
        if (SteerWheelImg) SteerWheelImg->SetSprite(cell.m_ShopControlData->SteerWheel);
        if (GearRailImg) GearRailImg->SetSprite(cell.m_ShopControlData->GearRail);
        if (GearStickImg) GearStickImg->SetSprite(cell.m_ShopControlData->GearStick);
    }
    // Only the coin branch below turns this button on, so the other branches need not clear it.
    Show(BtnBuyNoMoney, false);
    if (!item->Lock) {
        Show(BtnBuy, false);
        Show(BtnVideo, false);
        // An item already in use is left alone, so showing its page again does not repeat the
        // change.
        if (!item->Used) cell.MakeCurrent();
    } else if (item->WatchVideo) {
        Show(BtnBuy, false);
        Show(BtnVideo, true);
    } else {
        Show(BtnVideo, false);
        for (engine::Text* text : BtnBuyCoinTexts)
            if (text) text->SetText(std::to_string(item->Coin));
        // A balance equal to the price is enough: at a price of 500, 500 coins show the buy button
        // and 499 the other one.
        bool affordable = GGame::Game::User().Coins.Value() >= item->Coin;
        Show(BtnBuy, affordable);
        Show(BtnBuyNoMoney, !affordable);
    }
}

void ShopScreen::HideButtons() {
    Show(BtnBuy, false);
    Show(BtnBuyNoMoney, false);
    Show(BtnVideo, false);
}

// Refreshes all visible cells and not just the changed one, because making an item current takes
// the mark from another. An item that is still locked, such as one with more videos to watch,
// keeps its buttons.
void ShopScreen::OnCellChanged(UIShopItem& cell) {
    for (UIShopItem* other : ShopItems)
        if (other && other->GetGameObject().ActiveSelf()) other->Refresh();
    if (cell.m_ShopItemData && !cell.m_ShopItemData->Lock) HideButtons();
    // Only a control set that is now in use concerns the game screen; one that merely changed
    // while unused does not reset the controls.
    if (cell.m_type == ShopType::Control && cell.m_ShopItemData && cell.m_ShopItemData->Used &&
        UIManager::Instance && UIManager::Instance->GameScreen)
        UIManager::Instance->GameScreen->ResetControl();
}

bool ShopScreen::BeginVideoRequest() {
    // A caller that gets true must call EndVideoRequest however the video ends, or every later
    // request on this screen is refused.
    if (m_videoRequesting) return false;
    m_videoRequesting = true;
    return true;
}

void ShopScreen::SetPreview(bool controls) {
    if (SteerWheelPreview) SteerWheelPreview->SetActive(controls);
    if (GearPreview) GearPreview->SetActive(controls);
    if (Anim) Anim->SetBool("page_controls", controls);
}

void ShopScreen::ShowControlsPreview() {
    SetPreview(true);
}
void ShopScreen::HideControlsPreview() {
    SetPreview(false);
}

UIShopItem* ShopScreen::SelectedItem() const {
    // Hidden cells are passed over, so a button press cannot act on an item that is not on screen.
    for (UIShopItem* cell : ShopItems)
        if (cell && cell->IsSelect && cell->GetGameObject().ActiveSelf()) return cell;
    return nullptr;
}

void ShopScreen::OnClickBuy() {
    AudioManager::PlayButtonSound();
    // Without a selected cell the press only makes its sound.
    if (UIShopItem* cell = SelectedItem()) cell->Buy();
}

void ShopScreen::OnClickWatchVideo() {
    AudioManager::PlayButtonSound();
    if (UIShopItem* cell = SelectedItem()) cell->WatchVideo();
}

void ShopScreen::OnClickNoMoney() {
    AudioManager::PlayButtonSound();
}

void ShopScreen::OnClickClose() {
    AudioManager::PlayButtonSound();
    GetEngine().Destroy(&GetGameObject());
    if (UIManager::Instance && UIManager::Instance->GameScreen)
        UIManager::Instance->GameScreen->OnCloseShop();
    // Announced at each close, whether or not the outfit changed, and also when there is no game
    // screen.
    if (ShopCars* cars = ShopCars::Get(GetEngine().GetContent())) cars->onWornChanged.Invoke();
}

void ShopScreen::OnFingerUp(const engine::Finger& finger) {
    // Where the finger went down decides whether the gesture belongs to the page; it may lift
    // outside the rectangle.
    if (!PageRect || !m_currentPage || !PageRect->ContainsScreenPoint(finger.StartScreenPosition)) return;
    const engine::Swipe swipe = engine::Swipe::OnScreen(
        finger.StartScreenPosition, finger.ScreenPosition,
        engine::Vector2(float(engine::Screen::Width()), float(engine::Screen::Height())));
    if (!swipe.Exceeds(SwipeLength)) return;
    // A positive x goes back a page and a negative one goes forward; with no sideways movement the
    // page stays.
    if (swipe.Delta.x > 0)
        m_currentPage->LastPage();
    else if (swipe.Delta.x < 0)
        m_currentPage->NextPage();
}

ENGINE_REGISTER_TYPE(ShopScreen, void, "ShopScreen") {
    type.Field("Anim", &ShopScreen::Anim);
    type.Field("SteerWheelPreview", &ShopScreen::SteerWheelPreview);
    type.Field("GearPreview", &ShopScreen::GearPreview);
    type.Field("PageRect", &ShopScreen::PageRect);
    type.Field("GearRailImg", &ShopScreen::GearRailImg);
    type.Field("GearStickImg", &ShopScreen::GearStickImg);
    type.Field("SteerWheelImg", &ShopScreen::SteerWheelImg);
    type.Field("Pages", &ShopScreen::Pages);
    type.Field("TabBgColors", &ShopScreen::TabBgColors);
    type.Field("TabLabelColors", &ShopScreen::TabLabelColors);
    type.Field("Title", &ShopScreen::Title);
    type.Field("ShopItems", &ShopScreen::ShopItems);
    type.Field("PagePoints", &ShopScreen::PagePoints);
    type.Field("PageSelectPoints", &ShopScreen::PageSelectPoints);
    type.Field("BtnBuy", &ShopScreen::BtnBuy);
    type.Field("BtnBuyNoMoney", &ShopScreen::BtnBuyNoMoney);
    type.Field("BtnVideo", &ShopScreen::BtnVideo);
    type.Field("BtnBuyCoinTexts", &ShopScreen::BtnBuyCoinTexts);
    type.Operation("OnClickBuy", &ShopScreen::OnClickBuy);
    type.Operation("OnClickWatchVideo", &ShopScreen::OnClickWatchVideo);
    type.Operation("OnClickNoMoney", &ShopScreen::OnClickNoMoney);
    type.Operation("OnClickClose", &ShopScreen::OnClickClose);
    type.Operation("OnFingerUp", &ShopScreen::OnFingerUp);
    type.Operation("ShowControlsPreview", &ShopScreen::ShowControlsPreview);
    type.Operation("HideControlsPreview", &ShopScreen::HideControlsPreview);
}
