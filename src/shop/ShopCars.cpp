/*
 * Applies the shared ShopData helpers to the outfit list and answers lookups by index. Get is the
 * way in, because it initialises the catalogue before handing it out.
 */
#include "shop/ShopCars.h"

#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Game.h"

void ShopCars::Save() {
    SaveItems(DataList, Name);
}

void ShopCars::Init() {
    InitItems(DataList, Name);
}

void ShopCars::SetCurrent(int idx) {
    SetUsed(DataList, idx);
    // Writes back what the list now reports as current, not idx itself, so the profile agrees with
    // the marks.
    GGame::Game::User().CarSkin.Value(GetCurrent());
}

int ShopCars::GetCurrent() const {
    return FirstUsed(DataList);
}

engine::GameObject* ShopCars::GetCurrentCarPrefab(engine::Content& content) const {
    return GetCarPrefab(content, GetCurrent());
}

engine::GameObject* ShopCars::GetCarPrefab(engine::Content& content, int idx) const {
    // Checked before the cast, since -1 as a size_t would be a huge index.
    if (idx < 0 || idx >= Count()) return nullptr;
    return DataList[size_t(idx)].GetPrefab(content);
}

bool ShopCars::IsLock(int idx) const {
    if (idx < 0 || idx >= Count()) return true;
    return DataList[size_t(idx)].Lock;
}

ShopCars* ShopCars::Get(engine::Content& content) {
    auto* cars = content.Load<ShopCars>(AssetPath);
    if (cars) cars->InitOnce();
    return cars;
}

ENGINE_REGISTER_TYPE(ShopCars, void, "ShopCars") {
    type.Field("DataList", &ShopCars::DataList);
}
