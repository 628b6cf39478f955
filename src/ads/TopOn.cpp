/*
 * Bridges the SDK's callbacks and a coroutine through two flags. Init raises IsIniting, starts the
 * SDK and waits frame by frame until initSuccess or initFail lowers it; only success sets
 * IsInited. Units are created once, after the first answer, and a failed start then loops until
 * IsInited is set. Later, a resume or the schedule of Ads tops up banners and interstitials
 * through LoadIfNoAds.
 */
#include "ads/TopOn.h"

#include "ads/Logger.h"
#include "ads/TopOnBanner.h"
#include "ads/TopOnInterstitial.h"
#include "ads/TopOnRewardedVideo.h"
#include "analytics/ThirdPartAsset.h"
#include "platform/ads/AdMediationSdk.h"

using Sdk = platform::AdMediationSdk;

engine::Routine TopOn::Init(AdSdkParam param) {
    IsIniting = true;
    Sdk::SetDebugLog(ThirdPartAsset::Current().DebugLog);
    // The SDK may answer after the provider is gone.
    std::weak_ptr<AdProvider> alive = weak_from_this();
    Sdk::GetUserLocation([this, alive](int location) {
        if (!alive.expired()) didGetUserLocation(location);
    });
    StartSdk(param);
    while (IsIniting) co_await engine::NextFrame();

    // Runs after the first answer and outside the retry loop, so repeated starts do not add the
    // units twice.
    for (auto& [placement, ids] : param.Units) {
        auto& list = Units[placement];
        for (const std::string& id : ids) {
            std::shared_ptr<AdUnit> unit;
            if (placement == AdPlacement::Banner)
                unit = std::make_shared<TopOnBanner>();
            else if (placement == AdPlacement::Interstitial)
                unit = std::make_shared<TopOnInterstitial>();
            else
                unit = std::make_shared<TopOnRewardedVideo>();
            unit->Init(id, this);
            list.push_back(std::move(unit));
        }
    }

    // The units exist either way; after a failure they are offered once a later start succeeds.
    while (!IsInited) {
        co_await engine::WaitRealSeconds(InitRetrySeconds);
        Logger::Log("Developer retry SDK init");
        // Raised before StartSdk because the SDK may answer within the call; raised afterwards, it
        // would wipe out that answer and the wait would not end.
        IsIniting = true;
        StartSdk(param);
        while (IsIniting) co_await engine::NextFrame();
    }
}

void TopOn::StartSdk(const AdSdkParam& param) {
    std::weak_ptr<AdProvider> alive = weak_from_this();
    Sdk::InitListener listener;
    // The lambda captures a bare this, so it tests the weak pointer before touching any member.
    listener.initSuccess = [this, alive] {
        if (!alive.expired()) initSuccess();
    };
    listener.initFail = [this, alive](const std::string& message) {
        if (!alive.expired()) initFail(message);
    };
    Sdk::Init(param.appid, param.appkey, std::move(listener));
}

void TopOn::didGetUserLocation(int location) {
    Logger::Log("Developer callback didGetUserLocation(): " + std::to_string(location));
    if (location == Sdk::kUserLocationInEU && Sdk::GetConsentLevel() == Sdk::kConsentUnknown)
        Sdk::ShowConsentDialog();
}

void TopOn::initSuccess() {
    Logger::Log("Developer Develop callback SDK initSuccess");
    IsIniting = false;
    IsInited = true;
}

void TopOn::initFail(const std::string& message) {
    Logger::Log("Developer callback SDK initFail:" + message);
    // Only the wait ends here. IsInited stays false, which sends Init into its next retry.
    IsIniting = false;
}

void TopOn::OnApplicationPause(bool pauseStatus) {
    // Acts on resume only, when ads may have run out while the app was away.
    if (!pauseStatus) LoadIfNoAds();
}

void TopOn::LoadIfNoAds() {
    // Rewarded videos are left to the SDK's automatic loading.
    for (auto& [placement, units] : Units) {
        if (int(placement) > int(AdPlacement::Interstitial)) continue;
        for (auto& unit : units) unit->LoadIfNoAds();
    }
}
