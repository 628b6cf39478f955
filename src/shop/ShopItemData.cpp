/*
 * Moves an item's changeable state to and from its stored record and registers the item types'
 * content fields. A record is matched to its item by position in the catalogue, so inserting or
 * reordering items in the content hands stored state to different items.
 */
#include "shop/ShopItemData.h"

#include "engine/core/TypeRegistry.h"

ShopItemData::Save ShopItemData::GetSave() const {
    // The sub-records stay empty here and Load ignores them; a type that has some must override
    // both methods.
    return Save{Index, Used, Lock, VideoWatched, {}};
}

void ShopItemData::Load(const Save& s) {
    // Overwrites the content's values; an item without a record never gets here and keeps them.
    Used = s.Used;
    Lock = s.Lock;
    VideoWatched = s.VideoWatched;
}

ENGINE_REGISTER_TYPE(ShopItemData, void, "ShopItemData") {
    type.Field("Index", &ShopItemData::Index);
    type.Field("Used", &ShopItemData::Used);
    type.Field("Lock", &ShopItemData::Lock);
    type.Field("WatchVideo", &ShopItemData::WatchVideo);
    type.Field("VideoCount", &ShopItemData::VideoCount);
    type.Field("Coin", &ShopItemData::Coin);
    type.Field("VideoWatched", &ShopItemData::VideoWatched);
}

ENGINE_REGISTER_TYPE(ShopColourData, ShopItemData, "ShopColourData") {
    type.Field("Icon", &ShopColourData::Icon);
    type.Field("Mat1", &ShopColourData::Mat1);
}

ENGINE_REGISTER_TYPE(ShopControlData, ShopItemData, "ShopControlData") {
    type.Field("SteerWheel", &ShopControlData::SteerWheel);
    type.Field("GearRail", &ShopControlData::GearRail);
    type.Field("GearStick", &ShopControlData::GearStick);
}
