#pragma once
// The catalogue of outfits ("cars") and their colours, content "Shop/ShopCars". The current car is
// the one the player's character wears: choosing it writes its index to the profile's CarSkin.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shop/ShopCarData.h"
#include "shop/ShopData.h"

class ShopCars : public ShopData {
  public:
    static constexpr const char* Name = "ShopCars";
    static constexpr const char* AssetPath = "Shop/ShopCars";

    std::vector<ShopCarData> DataList;
    // The shop closed: what the player wears may have changed, and the runner dresses again.
    engine::Event<> onWornChanged;

    int Count() const override { return int(DataList.size()); }
    void Save() override;
    void Init() override;
    void SetCurrent(int idx) override;
    int GetCurrent() const;
    engine::GameObject* GetCurrentCarPrefab(engine::Content& content) const;
    engine::GameObject* GetCarPrefab(engine::Content& content, int idx) const;
    // True for an index outside the list, so that nothing treats a missing car as owned.
    bool IsLock(int idx) const;
    void ResetData() {}
    // The catalogue of the running content, initialised; none when the content has none.
    static ShopCars* Get(engine::Content& content);
};
