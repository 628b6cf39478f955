#pragma once
// One item of a shop catalogue and the record of it that the catalogue stores: whether it is the
// current one, whether it is still locked and how many rewarded videos have paid out for it. Items
// live inside their catalogue's content (ShopCars, ShopControls); the catalogue numbers them, loads
// their records at start-up and stores them again after every change.

#include <string>
#include <vector>

#include "engine/math/Math.h"

class ShopItemData {
  public:
    // The stored part of an item; a car's colours ride along as sub-records.
    struct Save {
        int Index = 0;
        bool Used = false;
        bool Lock = true;
        int VideoWatched = 0;
        std::vector<Save> SubSaves;

        bool operator==(const Save&) const = default;
    };

    int Index = 0;
    bool Used = false;
    bool Lock = true;
    bool WatchVideo = false;
    int VideoCount = 1;
    int Coin = 0;
    int VideoWatched = 0;
    // The name a player reads on the item's cell (content only, never stored).
    std::string Title;

    virtual ~ShopItemData() = default;
    virtual Save GetSave() const;
    // Index is the item's place in the catalogue, never taken from a record.
    virtual void Load(const Save& s);
    // After the item is numbered and its record (if any) loaded: settle what depends on both.
    virtual void Settle() {}
};

// A colour of one car: the colour the outfit's tinted parts take (Mat1) and the cell's picture.
class ShopColourData : public ShopItemData {
  public:
    std::string Icon;
    engine::Color Mat1 = engine::Color::White();
};

// A control set: the steering wheel (also the cell's icon), the gear rail and the gear stick.
class ShopControlData : public ShopItemData {
  public:
    std::string SteerWheel;
    std::string GearRail;
    std::string GearStick;
};
