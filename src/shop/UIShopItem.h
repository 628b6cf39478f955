#pragma once
// One cell of the shop screen: shows an item of the active page as a player reads it (the outfit as
// worn, the colour on the outfit, or the control's steering wheel; its name; its price, the videos
// it still needs, or that it is owned or worn) and the selection frame. Buying and paying with
// videos happen here; the item's catalogue stores every change, a plain choice of an owned item
// included, so that the choice survives a restart and agrees with the profile's CarSkin. What the
// change means for the rest of the screen is the host's (ShopCellHost).

#include "engine/core/Component.h"
#include "shop/ShopType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class OutfitFigure;
class ShopCarData;
class ShopCellHost;
class ShopColourData;
class ShopControlData;
class ShopData;
class ShopItemData;

class UIShopItem : public engine::Component {
  public:
    engine::Image* Icon = nullptr;
    engine::GameObject* SelectFrame = nullptr;
    engine::GameObject* CurrentIcon = nullptr;
    engine::GameObject* Ad = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::Text* AdText = nullptr;
    // The outfit as worn, for outfits and colours (Icon shows controls).
    OutfitFigure* Figure = nullptr;
    engine::Text* NameText = nullptr;
    // The price line (coin and number) of an item bought with coins.
    engine::GameObject* Price = nullptr;
    engine::Text* PriceText = nullptr;
    // "OWNED" or "WORN" / "IN USE" for an unlocked item.
    engine::Text* StateText = nullptr;

    ShopItemData* m_ShopItemData = nullptr;
    ShopData* m_ShopData = nullptr;
    ShopType m_type = ShopType::Car;
    ShopCarData* m_ShopCarData = nullptr;
    ShopColourData* m_ShopColourData = nullptr;
    ShopControlData* m_ShopControlData = nullptr;
    bool IsSelect = false;

    void SetHost(ShopCellHost* host) { m_host = host; }
    void OnClick();
    // A car (colour none), a colour of car, or a control (car none).
    void SetData(ShopData* catalogue, ShopType type, ShopItemData* item, ShopCarData* car);
    void Refresh();
    void RefreshCurrentMark();
    // The frame only; the host sets the buttons.
    void SetSelect(bool select);
    void MakeCurrent();
    void Buy();
    void WatchVideo();

    static std::string VideoText(const ShopItemData& item);

  private:
    void RefreshPicture();
    void Changed();
    void SendVideoAnalytics();
    ShopCellHost* m_host = nullptr;
};
