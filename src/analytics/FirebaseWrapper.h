#pragma once
// The remote configuration of the ads: starts the remote configuration service (dependency check,
// the built-in documents of ThirdPartAsset as its defaults, one fetch, activation) and answers the
// ad configuration's questions for the device's country: the network order per format and the
// interstitial pacing ruler. Static, main thread only; the ad orchestrator calls Init() on its first
// frame, the orchestrator and the banner call the lookups.

#include <map>
#include <string>

#include "ads/AdPlacement.h"
#include "platform/remoteconfig/RemoteConfigService.h"

class FirebaseWrapper {
  public:
    static bool isFirebaseInitialized;
    static platform::RemoteConfigService::DependencyStatus dependencyStatus;
    static inline const std::string local = "local";
    static inline const std::string ad_banner = "ad_banner";
    static inline const std::string ad_inter = "ad_inter";
    static inline const std::string ad_config = "ad_config";
    static inline const std::string ad_inter_country = "ad_inter_country";
    static std::map<AdPlacement, std::string> ad_config_keys;
    // The ad orchestrator's DEBUG switch: when on (and the analytics wrapper has started), every
    // lookup also sends "ads:config:remote:<placement>" or "ads:config:local:<placement>".
    static bool AdsDebug;

    static void Init();
    static void FetchDataAsync();

    static std::string GetISOCode();
    static std::string GetRemoteConfigKey(AdPlacement placement);
    static std::string GetBannerOrder();
    static std::string GetInterstitialOrder();
    static std::string GetRewardedVideoOrder(AdPlacement placement);
    static void GetInterstitialRuler(int& startLevel, int& interval);

    // Back to "not started", for tests.
    static void ResetForTests();

  private:
    static void InitializeFirebase();
    static void FetchComplete(platform::RemoteConfigService::TaskStatus status);
    static std::string GetConfigStr(const std::string& text, AdPlacement placement);
    static void ConfigGetEvent(bool remote, AdPlacement placement);
    static std::string DocumentFor(const std::string& key);
};
