#pragma once
// How the screens reach the ad orchestrator: every call goes to Ads::Instance, and a run without
// one (a test scene, content without ads) behaves as if no ad were ready, so that every request
// still ends in exactly one callback. Also holds the step the result screens share to go on to the
// next level with an interstitial in between.

#include <functional>

#include "ads/AdCallback.h"
#include "ads/AdPlacement.h"

class ScreenAds {
  public:
    static bool CanPlayInterstitial(int level);
    static void PlayedInterstitialAds(int level);
    static void ShowInterstitial(AdCallback callback);
    static void ShowRewardedVideo(AdCallback callback, AdPlacement placement);
    static bool IsRewardedVideoReady(AdPlacement placement);
    static void SetLastRewardVideoLevel(int level);

    // The next-level step of the completion, success and second revive screens: for the level just
    // decided, an interstitial when the pacing allows one (recorded when shown), then nextLevel,
    // shown or not; nextLevel at once when no interstitial is allowed. nextLevel must not need the
    // screen: it may run after the screen is gone.
    static void NextLevelStep(std::function<void()> nextLevel);
};
