/*
 * Binds the shared catalogue steps of ShopData to the control sets; Get initialises the loaded
 * asset before handing it out, and SetCurrent changes only the flags, leaving the storing to Save.
 */
#include "shop/ShopControls.h"

#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"

void ShopControls::Save() {
    SaveItems(DataList, Name);
}

void ShopControls::Init() {
    InitItems(DataList, Name);
}

void ShopControls::SetCurrent(int idx) {
    SetUsed(DataList, idx);
}

int ShopControls::GetCurrent() const {
    return FirstUsed(DataList);
}

ShopControlData* ShopControls::GetCurrentData() {
    // GetCurrent answers 0 even when no item is used, so an empty list must be caught before
    // indexing.
    if (DataList.empty()) return nullptr;
    return &DataList[size_t(GetCurrent())];
}

ShopControls* ShopControls::Get(engine::Content& content) {
    auto* controls = content.Load<ShopControls>(AssetPath);
    if (controls) controls->InitOnce();
    return controls;
}

ENGINE_REGISTER_TYPE(ShopControls, void, "ShopControls") {
    type.Field("DataList", &ShopControls::DataList);
}
