#pragma once
// A car of the shop, here an outfit of the player's character: the template under "Vehicles/" that
// dresses the character, its cell picture and its own colours, one of which is current. Its stored
// record carries the colours' records in order.

#include <string>
#include <vector>

#include "shop/ShopItemData.h"

namespace engine {
class Content;
class GameObject;
}  // namespace engine

class ShopCarData : public ShopItemData {
  public:
    std::string Name;
    std::string Icon;
    std::vector<ShopColourData> Colours;

    Save GetSave() const override;
    void Load(const Save& s) override;
    // Numbers the colours by their place (choosing colour i makes colour i current), unlocks the
    // free ones and makes sure exactly one is current, so that a stored state reads back unchanged.
    void Settle() override;
    void SetCurrentColour(int idx);
    int GetCurrentColour() const;
    void ResetData() {}
    // The outfit's template, "Vehicles/" + Name; none when it is missing.
    engine::GameObject* GetPrefab(engine::Content& content) const;
};
