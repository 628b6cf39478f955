/*
 * Extends the item record with one sub-record per colour and keeps one colour current. Colours are
 * matched to their records by position, so reordering them in the catalogue would give stored
 * locks to the wrong ones.
 */
#include "shop/ShopCarData.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"

ShopItemData::Save ShopCarData::GetSave() const {
    Save s = ShopItemData::GetSave();
    for (const ShopColourData& c : Colours) s.SubSaves.push_back(c.GetSave());
    return s;
}

void ShopCarData::Load(const Save& s) {
    ShopItemData::Load(s);
    // The counts may differ: with three records and five colours, the last two keep their
    // catalogue state.
    size_t n = std::min(Colours.size(), s.SubSaves.size());
    for (size_t i = 0; i < n; ++i) Colours[i].Load(s.SubSaves[i]);
    // A record may mark several colours; the last one wins, as it does for the catalogue's items.
    int current = 0;
    for (size_t i = 0; i < Colours.size(); ++i)
        if (Colours[i].Used) current = int(i);
    SetCurrentColour(current);
}

void ShopCarData::Settle() {
    for (size_t i = 0; i < Colours.size(); ++i) {
        Colours[i].Index = int(i);
        if (Colours[i].Coin == 0 && !Colours[i].WatchVideo) Colours[i].Lock = false;
    }
    // Here the first marked colour wins: flags 0, 1, 1 leave only colour 1 marked, and no flags at
    // all select colour 0.
    SetCurrentColour(GetCurrentColour());
}

void ShopCarData::SetCurrentColour(int idx) {
    // An index outside the list clears every mark, after which GetCurrentColour reports 0.
    for (size_t i = 0; i < Colours.size(); ++i) Colours[i].Used = int(i) == idx;
}

int ShopCarData::GetCurrentColour() const {
    for (size_t i = 0; i < Colours.size(); ++i)
        if (Colours[i].Used) return int(i);
    return 0;
}

engine::GameObject* ShopCarData::GetPrefab(engine::Content& content) const {
    return content.LoadTemplate("Vehicles/" + Name);
}

ENGINE_REGISTER_TYPE(ShopCarData, ShopItemData, "ShopCarData") {
    type.Field("Name", &ShopCarData::Name);
    type.Field("Icon", &ShopCarData::Icon);
    type.Field("Colours", &ShopCarData::Colours);
}
