#pragma once
// A page of the shop screen, reached by its tab: one catalogue shown six items at a time in the
// screen's cells, with paging by swipe and page dots. ShopPage is the base; ShopPage_Car,
// ShopPage_Colours (the colours of the car selected on the car page) and ShopPage_Controls fill the
// cells from their catalogue.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}
class ShopScreen;
class ShopData;
class ShopCars;
class ShopCarData;
class ShopControls;
class UIShopItem;

class ShopPage : public engine::Component {
  public:
    static constexpr int CellCount = 6;

    std::string Name;
    engine::Image* TabBg = nullptr;
    ShopScreen* Shop = nullptr;
    int SelectedItemIdx = -1;
    int itemStartIdx = 0;

    void Awake() override;

    virtual int ItemCount() { return 0; }
    virtual int GetCurrent() { return 0; }
    virtual void SetActive();
    virtual void SetInactive();
    virtual void RefreshPage();
    virtual void LastPage();
    virtual void NextPage();
    // The catalogue whose stored text a change of this page's items writes.
    virtual ShopData* Catalogue() { return nullptr; }

    void OnClickTab();
    void OnSelect(UIShopItem* item);
    void RefreshCurrent();
    void RefreshPagePoints();
    // The screen, found among the parents the first time it is needed.
    ShopScreen* GetShop();

  protected:
    // Fills one cell with the item at idx (below ItemCount).
    virtual void FillCell(UIShopItem& cell, int idx) {}
};

class ShopPage_Car : public ShopPage {
  public:
    ShopCars* Data = nullptr;

    int ItemCount() override;
    int GetCurrent() override;
    void SetActive() override;
    ShopData* Catalogue() override;

  protected:
    void FillCell(UIShopItem& cell, int idx) override;
};

class ShopPage_Colours : public ShopPage {
  public:
    ShopPage_Car* PageCar = nullptr;
    ShopCars* Data = nullptr;
    ShopCarData* m_ShopCarData = nullptr;

    int ItemCount() override;
    int GetCurrent() override;
    void SetActive() override;
    ShopData* Catalogue() override;

  protected:
    void FillCell(UIShopItem& cell, int idx) override;
};

class ShopPage_Controls : public ShopPage {
  public:
    ShopControls* Data = nullptr;

    int ItemCount() override;
    int GetCurrent() override;
    void SetActive() override;
    ShopData* Catalogue() override;

  protected:
    void FillCell(UIShopItem& cell, int idx) override;
};
