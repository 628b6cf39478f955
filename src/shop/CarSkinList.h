#pragma once
// The content of the skin catalogue, "Shop/CarSkinList": the entries SkinManager starts from.

#include <vector>

#include "engine/core/DataAsset.h"
#include "shop/CarSkinInfo.h"

class CarSkinList : public engine::DataAsset {
  public:
    static constexpr const char* AssetPath = "Shop/CarSkinList";
    std::vector<CarSkinInfo> SkinList;
};
