/*
 * Keeps which car skins are unlocked and draws random locked ones as rewards. The constructor
 * takes the skins from the content, then marks those named in the stored list; UnlockSkin later
 * updates both the list and the mark. Drawing a skin does not unlock it, so the caller must still
 * pass its id to UnlockSkin.
 */
#include "shop/SkinManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "shop/CarSkinList.h"

namespace {
std::shared_ptr<SkinManager> s_instance;
}

SkinManager::SkinManager() {
    // Without a running engine the content is not read, and lookups by id can then return null.
    if (engine::Engine::HasCurrent())
        if (auto* list = engine::Engine::Current().GetContent().Load<CarSkinList>(CarSkinList::AssetPath))
            SkinList = list->SkinList;
    auto batch = engine::Prefs::Get().BeginBatch();
    CurrentSkinId.Init();
    // Must be read before the loop below, which copies its ids into the IsUnlock marks.
    UnlockedSkin.Init();
    CurrentParking.Init();
    // The stored list is the truth about unlocks; the content only says which skins exist.
    for (int id : UnlockedSkin.m_value)
        if (CarSkinInfo* info = GetSkinInfo(id)) info->IsUnlock = true;
}

SkinManager& SkinManager::Get() {
    if (!s_instance) s_instance = GGame::Singleton<SkinManager>::Create();
    return *s_instance;
}

void SkinManager::ResetForTests() {
    // The next Get creates a new manager; references from earlier calls must not be used after
    // this.
    s_instance.reset();
}

void SkinManager::UnlockSkin(int skinId) {
    // The id is recorded even if the content has no such skin; only the mark is skipped.
    UnlockedSkin.Add(skinId);
    if (CarSkinInfo* info = GetSkinInfo(skinId)) info->IsUnlock = true;
}

CarSkinInfo* SkinManager::GetCurrSkinInfo() {
    return GetSkinInfo(CurrentSkinId.Value());
}

CarSkinInfo* SkinManager::GetSkinInfo(int id) {
    for (CarSkinInfo& info : SkinList)
        if (info.SkinId == id) return &info;
    return nullptr;
}

bool SkinManager::HasVideoRewardSkin() const {
    // False for an empty list as well, so a true answer means RandomLocked has something to draw.
    return std::any_of(SkinList.begin(), SkinList.end(), [](const CarSkinInfo& s) { return !s.IsUnlock; });
}

bool SkinManager::HasChestRewardSkin() const {
    return HasVideoRewardSkin();
}

CarSkinInfo& SkinManager::GetRandVideoRewardSkin() {
    return RandomLocked();
}

CarSkinInfo& SkinManager::GetRandChestRewardSkin() {
    return RandomLocked();
}

CarSkinInfo& SkinManager::RandomLocked() {
    std::vector<CarSkinInfo*> locked;
    for (CarSkinInfo& info : SkinList)
        if (!info.IsUnlock) locked.push_back(&info);
    if (locked.empty()) throw std::logic_error("no locked skin to draw: ask HasVideoRewardSkin first");
    // Relies on Range leaving out its upper bound: three locked skins allow indices 0, 1 and 2.
    return *locked[size_t(engine::Random::Range(0, int(locked.size())))];
}
