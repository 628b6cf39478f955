#pragma once
// The skin catalogue: the skin entries, the id of the skin in use and the list of unlocked ids, with
// the operations that unlock a skin and draw a random locked one as a reward. Created once, on first
// access (SkinManager::Get, and GamePlay touches it at start-up); the constructor fills the list
// from the content and loads the stored values, so every operation sees the player's own state.
// The skin the character wears is the profile's CarSkin, which this catalogue does not write.

#include <vector>

#include "foundation/AttrValue.h"
#include "foundation/Singleton.h"
#include "shop/CarSkinInfo.h"

class SkinManager {
  public:
    std::vector<CarSkinInfo> SkinList;
    IntAttrValue CurrentSkinId{"CurrentSkinId", 1};
    IntListAttrValue UnlockedSkin{"UnlockedSkin", ""};
    IntAttrValue CurrentParking{"CurrentParking", 0};

    static SkinManager& Get();
    // Forgets the instance, so the next Get builds one over the test's own store and content.
    static void ResetForTests();

    void Init() {}
    void UnlockSkin(int skinId);
    CarSkinInfo* GetCurrSkinInfo();
    CarSkinInfo* GetSkinInfo(int id);
    bool HasVideoRewardSkin() const;
    // Requires a locked entry (ask HasVideoRewardSkin first).
    CarSkinInfo& GetRandVideoRewardSkin();
    bool HasChestRewardSkin() const;
    CarSkinInfo& GetRandChestRewardSkin();

  private:
    friend class GGame::Singleton<SkinManager>;
    SkinManager();
    CarSkinInfo& RandomLocked();
};
