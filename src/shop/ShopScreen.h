#pragma once
// The shop screen, opened from the game screen's shop button in the screen manager's top layer:
// tabs for the outfits, their colours and the control sets, six cells a page with page dots and
// swiping, previews of the selected control set, and the buy, not-enough-coins and watch-video
// buttons of the selected cell. It owns the cells and fills them from the page on screen, and it
// initialises the catalogues before their first use.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "shop/ShopCellHost.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
struct Finger;
}  // namespace engine
class ShopPage;
class UIShopItem;

class ShopScreen : public engine::Component, public ShopCellHost {
  public:
    static constexpr float SwipeLength = 0.1f;

    engine::Animator* Anim = nullptr;
    engine::GameObject* SteerWheelPreview = nullptr;
    engine::GameObject* GearPreview = nullptr;
    engine::RectTransform* PageRect = nullptr;
    engine::Image* GearRailImg = nullptr;
    engine::Image* GearStickImg = nullptr;
    engine::Image* SteerWheelImg = nullptr;
    std::vector<ShopPage*> Pages;
    std::vector<engine::Color> TabBgColors;
    // The tabs' captions: element 0 for the active tab, element 1 for the others.
    std::vector<engine::Color> TabLabelColors;
    engine::Text* Title = nullptr;
    std::vector<UIShopItem*> ShopItems;
    std::vector<engine::GameObject*> PagePoints;
    std::vector<engine::GameObject*> PageSelectPoints;
    engine::Button* BtnBuy = nullptr;
    engine::Button* BtnBuyNoMoney = nullptr;
    engine::Button* BtnVideo = nullptr;
    std::vector<engine::Text*> BtnBuyCoinTexts;

    ShopPage* m_currentPage = nullptr;

    void Awake() override;

    void SetPage(ShopPage* page);
    void ShowControlsPreview();
    void HideControlsPreview();
    void OnClickBuy();
    void OnClickWatchVideo();
    void OnClickClose();
    void OnClickNoMoney();
    void OnFingerUp(const engine::Finger& finger);

    // The first selected cell, or none.
    UIShopItem* SelectedItem() const;
    bool IsVideoRequesting() const { return m_videoRequesting; }
    // Fills the cells from the current page and shows the buttons of the selected one.
    void RefreshPage();

    void OnCellClicked(UIShopItem& cell) override;
    void OnCellChanged(UIShopItem& cell) override;
    bool BeginVideoRequest() override;
    void EndVideoRequest() override { m_videoRequesting = false; }

  private:
    void SetPreview(bool controls);
    void RefreshTabs();
    void RefreshPagePoints();
    // The buttons for the selected cell (step "select" of a cell); an owned item becomes current.
    void ShowButtonsFor(UIShopItem& cell);
    void HideButtons();
    bool m_videoRequesting = false;
};
