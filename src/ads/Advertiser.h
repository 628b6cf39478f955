#pragma once
// The ad network that served (or was asked to serve) an ad. Only TopOn has a provider here; the other
// ids are kept so that stored values and disabled-network lists keep their meaning.

#include <cstdint>
#include <string>

enum class Advertiser : int32_t {
    None = 0,
    AdMob = 1,
    QuentaAd = 2,
    FBAd = 3,
    TopOn = 4,
};

inline std::string AdvertiserName(Advertiser ad) {
    switch (ad) {
        case Advertiser::None:
            return "None";
        case Advertiser::AdMob:
            return "AdMob";
        case Advertiser::QuentaAd:
            return "QuentaAd";
        case Advertiser::FBAd:
            return "FBAd";
        case Advertiser::TopOn:
            return "TopOn";
    }
    return std::to_string(int32_t(ad));
}
