/*
 * Forwards ad requests to Ads::Instance and, when there is none, answers them itself: queries
 * return false, and the show calls run their callback with failure values. NextLevelStep builds on
 * these to ask for an interstitial, show it and go on.
 */
#include "screens/ScreenAds.h"

#include "ads/Ads.h"
#include "analytics/GAWrapper.h"
#include "gameflow/GamePlay.h"

bool ScreenAds::CanPlayInterstitial(int level) {
    return Ads::Instance && Ads::Instance->CanPlayInterstitial(level);
}

void ScreenAds::PlayedInterstitialAds(int level) {
    if (Ads::Instance) Ads::Instance->PlayedInterstitialAds(level);
}

void ScreenAds::ShowInterstitial(AdCallback callback) {
    if (Ads::Instance)
        Ads::Instance->ShowInterstitial(std::move(callback));
    else if (callback)
        callback(false, false, Advertiser::None);
}

void ScreenAds::ShowRewardedVideo(AdCallback callback, AdPlacement placement) {
    // Without an instance the callback runs before this function returns, so callers must have
    // their state set before they call.
    if (Ads::Instance)
        Ads::Instance->ShowRewardedVideo(std::move(callback), placement);
    else if (callback)
        callback(false, false, Advertiser::None);
}

bool ScreenAds::IsRewardedVideoReady(AdPlacement placement) {
    return Ads::Instance && Ads::Instance->IsRewardedVideoReady(placement);
}

void ScreenAds::SetLastRewardVideoLevel(int level) {
    if (Ads::Instance) Ads::Instance->LastRewardVideoLevel = level;
}

void ScreenAds::NextLevelStep(std::function<void()> nextLevel) {
    int level = GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
    if (!CanPlayInterstitial(level)) {
        nextLevel();
        return;
    }
    // Both captures are copies, as the callback may run after this function has returned. The
    // level is read before the ad, so the records name the level just decided, not the one
    // nextLevel moves to.
    ShowInterstitial([level, nextLevel](bool isShowSucc, bool, Advertiser) {
        if (isShowSucc) {
            PlayedInterstitialAds(level);
            GAWrapper::PE_SuccessPageInterstitialOnClickNext(level);
        }
        nextLevel();
    });
}
