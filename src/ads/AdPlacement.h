#pragma once
// Where in the game an ad is asked for. The ad orchestrator requests ads by placement, and the
// remote ad configuration maps each placement to the key of its network-order document.

#include <cstdint>
#include <string>

enum class AdPlacement : int32_t {
    Banner = 0,
    Interstitial = 1,
    Coin = 2,
    Revive = 3,
    Retry = 4,
    SkipReward = 5,
    CarSkin = 6,
    ShopVideo = 7,
};

inline std::string AdPlacementName(AdPlacement p) {
    switch (p) {
        case AdPlacement::Banner:
            return "Banner";
        case AdPlacement::Interstitial:
            return "Interstitial";
        case AdPlacement::Coin:
            return "Coin";
        case AdPlacement::Revive:
            return "Revive";
        case AdPlacement::Retry:
            return "Retry";
        case AdPlacement::SkipReward:
            return "SkipReward";
        case AdPlacement::CarSkin:
            return "CarSkin";
        case AdPlacement::ShopVideo:
            return "ShopVideo";
    }
    return std::to_string(int(p));
}
