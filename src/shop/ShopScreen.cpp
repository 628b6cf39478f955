#include "shop/ShopScreen.h"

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
#include "screens/GameScreen.h"
#include "screens/UIManager.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"
#include "shop/ShopPage.h"
#include "shop/UIShopItem.h"

void ShopScreen::Awake() {
    // The catalogues are shared assets: the first screen of the run reads their stored state.
    ShopCars::Get(GetEngine().GetContent());
    ShopControls::Get(GetEngine().GetContent());
    HideControlsPreview();
    if (!Pages.empty()) SetPage(Pages[0]);
}

void ShopScreen::SetPage(ShopPage* page) {
    if (!page || page == m_currentPage) return;
    m_currentPage = page;
    page->SetActive();
    for (ShopPage* other : Pages)
        if (other && other != page) other->SetInactive();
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
    for (UIShopItem* cell : ShopItems)
        if (cell && cell->IsSelect) return cell;
    return nullptr;
}

void ShopScreen::OnClickBuy() {
    if (UIShopItem* cell = SelectedItem()) cell->Buy();
}

void ShopScreen::OnClickWatchVideo() {
    if (UIShopItem* cell = SelectedItem()) cell->WatchVideo();
}

void ShopScreen::OnClickClose() {
    GetEngine().Destroy(&GetGameObject());
    if (UIManager::Instance && UIManager::Instance->GameScreen)
        UIManager::Instance->GameScreen->OnCloseShop();
}

void ShopScreen::OnFingerUp(const engine::Finger& finger) {
    if (!PageRect || !m_currentPage || !PageRect->ContainsScreenPoint(finger.StartScreenPosition)) return;
    const engine::Swipe swipe = engine::Swipe::OnScreen(
        finger.StartScreenPosition, finger.ScreenPosition,
        engine::Vector2(float(engine::Screen::Width()), float(engine::Screen::Height())));
    if (!swipe.Exceeds(SwipeLength)) return;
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
    type.Operation("OnClickClose", &ShopScreen::OnClickClose);
    type.Operation("OnFingerUp", &ShopScreen::OnFingerUp);
    type.Operation("ShowControlsPreview", &ShopScreen::ShowControlsPreview);
    type.Operation("HideControlsPreview", &ShopScreen::HideControlsPreview);
}
