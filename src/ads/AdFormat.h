#pragma once
// What kind of ad a task shows; stored and compared as a 32-bit integer.

#include <cstdint>

enum class AdFormat : int32_t {
    Banner = 0,
    BigBanner = 1,
    Interstitial = 2,
    RewardedVideo = 3,
    RewardedInterstitial = 4,
};
