#pragma once
// The catalogue of control sets (steering wheel, gear rail, gear stick), content
// "Shop/ShopControls". Choosing one changes only the catalogue; the game screen is told to reset
// its controls.

#include <vector>

#include "shop/ShopData.h"
#include "shop/ShopItemData.h"

namespace engine {
class Content;
}

class ShopControls : public ShopData {
  public:
    static constexpr const char* Name = "ShopControls";
    static constexpr const char* AssetPath = "Shop/ShopControls";

    std::vector<ShopControlData> DataList;

    int Count() const override { return int(DataList.size()); }
    void Save() override;
    void Init() override;
    void SetCurrent(int idx) override;
    int GetCurrent() const;
    // None when the catalogue is empty.
    ShopControlData* GetCurrentData();
    void ResetData() {}
    static ShopControls* Get(engine::Content& content);
};
