#pragma once
// One cell of the shop screen: shows an item of the active page (its picture, the current mark, the
// lock and the videos still needed), and, when selected, sets the screen's buy, not-enough-coins
// and watch-video buttons for it. Buying and paying with videos happen here; the item's catalogue
// stores every change, a plain choice of an unlocked item included, so that the choice survives a
// restart and agrees with the profile's CarSkin.

#include "engine/core/Component.h"
#include "shop/ShopType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ShopItemData;
class ShopData;
class ShopPage;
class ShopCars;
class ShopControls;
class ShopCarData;
class ShopColourData;
class ShopControlData;

class UIShopItem : public engine::Component {
  public:
    engine::Image* Icon = nullptr;
    engine::GameObject* SelectFrame = nullptr;
    engine::GameObject* CurrentIcon = nullptr;
    engine::GameObject* Ad = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::Text* AdText = nullptr;

    ShopItemData* m_ShopItemData = nullptr;
    ShopData* m_ShopData = nullptr;
    ShopPage* m_page = nullptr;
    ShopType m_type = ShopType::Car;
    ShopCarData* m_ShopCarData = nullptr;
    ShopColourData* m_ShopColourData = nullptr;
    ShopControlData* m_ShopControlData = nullptr;
    bool IsSelect = false;

    void OnClick();
    void SetData(ShopPage* page, ShopCars* cars, ShopCarData* car);
    void SetData(ShopPage* page, ShopCars* cars, ShopCarData* car, ShopColourData* colour);
    void SetData(ShopPage* page, ShopControls* controls, ShopControlData* control);
    void Refresh();
    void RefreshCurrentMark();
    void SetSelect(bool select);
    void Buy();
    void WatchVideo();

  private:
    void MakeCurrent();
    void HideButtons();
    void SendVideoAnalytics();
    void SetActive(engine::GameObject* go, bool active);
};
