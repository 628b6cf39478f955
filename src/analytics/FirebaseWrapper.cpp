/*
 * Supplies ad configuration from the remote service, or from ThirdPartAsset while the service is
 * not ready. Init checks the dependencies, InitializeFirebase installs the built-in documents as
 * defaults, and only when that is done does isFirebaseInitialized switch the lookups to the
 * service and the fetch begin. An order lookup maps a placement to a key, the key to a document,
 * and the document and country to an order through AdConfigDocument. Since every step has a
 * fallback, lookups may be made at any time, even before Init.
 */
#include "analytics/FirebaseWrapper.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "analytics/AdConfigDocument.h"
#include "analytics/GAWrapper.h"
#include "analytics/ThirdPartAsset.h"
#include "engine/core/Log.h"
#include "platform/device/DeviceInfo.h"

using Service = platform::RemoteConfigService;

bool FirebaseWrapper::isFirebaseInitialized = false;
Service::DependencyStatus FirebaseWrapper::dependencyStatus = Service::DependencyStatus::UnavailableOther;
// Placements without an entry here use the ad_config key.
std::map<AdPlacement, std::string> FirebaseWrapper::ad_config_keys = {
    {AdPlacement::Banner, "ad_banner"}, {AdPlacement::Interstitial, "ad_inter"}};
bool FirebaseWrapper::AdsDebug = false;

namespace {

// The unsigned char parameter matters: tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// An empty string counts as blank, since all_of is true for an empty range.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// Milliseconds are cut to whole seconds: 1500 becomes "1970-01-01 00:00:01". The text takes 19
// characters and fits the buffer.
std::string FormatUtc(int64_t ms) {
    std::time_t t = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace

void FirebaseWrapper::Init() {
    // With the service disabled the flag stays false, so lookups keep using the asset's own
    // documents.
    if (!ThirdPartAsset::Current().EnableFirebase) return;
    Service::CheckAndFixDependenciesAsync([](Service::DependencyStatus status) {
        dependencyStatus = status;
        if (status == Service::DependencyStatus::Available) {
            InitializeFirebase();
            engine::Log::Info("remote config: default app ready");
        } else {
            engine::Log::Error("Could not resolve all Firebase dependencies: {}",
                               Service::StatusName(status));
        }
    });
}

void FirebaseWrapper::InitializeFirebase() {
    const ThirdPartAsset& asset = ThirdPartAsset::Current();
    std::map<std::string, std::string> defaults;
    defaults[ad_banner] = asset.local_banner_order_str;
    defaults[ad_inter] = asset.local_interstitial_order_str;
    defaults[ad_config] = asset.local_rewarded_video_order_str;
    defaults[ad_inter_country] = asset.local_interstitial_ruler_str;
    // Gives any further key in the map the rewarded video order as its default. The two starting
    // entries are both skipped, so the loop matters only after the map has been extended.
    for (auto& [placement, key] : ad_config_keys)
        if (key != ad_banner && key != ad_inter && key != ad_config)
            defaults[key] = asset.local_rewarded_video_order_str;
    Service::SetDefaultsAsync(std::move(defaults), [] {
        engine::Log::Info("RemoteConfig configured and ready!");
        // Raised before the fetch, because the service can already answer from the defaults just
        // installed.
        isFirebaseInitialized = true;
        FetchDataAsync();
    });
    // Sent right after the request, without waiting for the callback above.
    Service::LogEvent("[kq]init ads");
}

void FirebaseWrapper::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    Service::FetchAsync(0, [](Service::TaskStatus status) { FetchComplete(status); });
}

void FirebaseWrapper::FetchComplete(Service::TaskStatus status) {
    if (status == Service::TaskStatus::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (status == Service::TaskStatus::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");

    // The task status is only logged; whether to activate is decided by the service's own record
    // of the last fetch.
    Service::Info info = Service::GetInfo();
    switch (info.lastFetchStatus) {
        case Service::LastFetchStatus::Success:
            // Fetched values take effect through activation, so only a successful fetch asks for
            // it.
            Service::ActivateAsync();
            engine::Log::Info("Remote data loaded and ready (last fetch time {}).",
                              FormatUtc(info.fetchTimeMs));
            break;
        case Service::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == Service::FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until {}", FormatUtc(info.throttledEndTimeMs));
            else
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case Service::LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
        default:
            break;
    }
}

// Gives the locale's country on Android. Other platforms, a missing locale and a blank country all
// give "unknown", which normally matches no entry and so leads to the document's "default".
std::string FirebaseWrapper::GetISOCode() {
    std::string code;
    if (platform::DeviceInfo::Platform() == platform::DeviceInfo::OS::Android) {
        if (auto locale = platform::DeviceInfo::DefaultLocale()) {
            engine::Log::Info("Android lang: {}_{}", locale->language, locale->country);
            code = locale->country;
        } else {
            engine::Log::Info("locale null");
        }
    }
    return Blank(code) ? "unknown" : code;
}

std::string FirebaseWrapper::GetRemoteConfigKey(AdPlacement placement) {
    auto it = ad_config_keys.find(placement);
    return it == ad_config_keys.end() ? ad_config : it->second;
}

// Pairs keys with asset documents just as InitializeFirebase does for the defaults, so the switch
// to the service changes nothing until remote values are activated. Keys not named here get the
// rewarded video order.
std::string FirebaseWrapper::DocumentFor(const std::string& key) {
    if (isFirebaseInitialized) return Service::GetString(key);
    const ThirdPartAsset& asset = ThirdPartAsset::Current();
    if (key == ad_banner) return asset.local_banner_order_str;
    if (key == ad_inter) return asset.local_interstitial_order_str;
    if (key == ad_inter_country) return asset.local_interstitial_ruler_str;
    return asset.local_rewarded_video_order_str;
}

std::string FirebaseWrapper::GetBannerOrder() {
    return GetConfigStr(DocumentFor(GetRemoteConfigKey(AdPlacement::Banner)), AdPlacement::Banner);
}

std::string FirebaseWrapper::GetInterstitialOrder() {
    return GetConfigStr(DocumentFor(GetRemoteConfigKey(AdPlacement::Interstitial)),
                        AdPlacement::Interstitial);
}

std::string FirebaseWrapper::GetRewardedVideoOrder(AdPlacement placement) {
    return GetConfigStr(DocumentFor(GetRemoteConfigKey(placement)), placement);
}

std::string FirebaseWrapper::GetConfigStr(const std::string& text, AdPlacement placement) {
    // Documents use lower case country keys and the lookup is case-sensitive, so "US" has to
    // become "us".
    std::string country = Lower(GetISOCode());
    engine::Log::Info("country: {}", country);
    return AdConfigDocument::ReadOrder(text, country, ThirdPartAsset::Current().default_config,
                                       [placement](bool remote) { ConfigGetEvent(remote, placement); });
}

// Runs as ReadOrder's report callback, so one lookup can send two events when it ends in
// default_config. The service event needs a started service, while the design event needs both
// AdsDebug and GAWrapper::Inited.
void FirebaseWrapper::ConfigGetEvent(bool remote, AdPlacement placement) {
    if (isFirebaseInitialized) Service::LogEvent(remote ? "remote ad config" : "local ad config");
    if (AdsDebug && GAWrapper::Inited)
        GAWrapper::DesignEvent(std::string("ads:config:") + (remote ? "remote:" : "local:") +
                               AdPlacementName(placement));
    engine::Log::Info("{}", remote ? "got remote config" : "got local config");
}

void FirebaseWrapper::GetInterstitialRuler(int& startLevel, int& interval) {
    const ThirdPartAsset& asset = ThirdPartAsset::Current();
    AdConfigDocument::Ruler defaults{asset.default_interstitial_start_level,
                                     asset.default_interstitial_start_interval};
    // Before the service is ready the answer is the asset's two numbers; the asset's ruler
    // document is not consulted on this path.
    if (!isFirebaseInitialized) {
        startLevel = defaults.startLevel;
        interval = defaults.interval;
        engine::Log::Info("isFirebaseInitialized: no");
        return;
    }
    std::string text = Service::GetString(ad_inter_country);
    std::string country = Lower(GetISOCode());
    engine::Log::Info("country: {}", country);
    // The same two numbers serve as the fallback when the document is broken or lists neither the
    // country nor "default".
    AdConfigDocument::Ruler r = AdConfigDocument::ReadRuler(text, country, defaults);
    startLevel = r.startLevel;
    interval = r.interval;
}

// Restores the starting values of the static state here; anything the service itself holds is left
// alone.
void FirebaseWrapper::ResetForTests() {
    isFirebaseInitialized = false;
    dependencyStatus = Service::DependencyStatus::UnavailableOther;
    ad_config_keys = {{AdPlacement::Banner, "ad_banner"}, {AdPlacement::Interstitial, "ad_inter"}};
    AdsDebug = false;
}
