#pragma once
// The stand-in of the ad mediation SDK: start-up (debug logging, user location, init, consent),
// banners loaded by placement id and shown at the bottom, and automatically loaded interstitials and
// rewarded videos. Loads fill, take their time and fail as the services file's "ads" section says
// (AdSettings), drawing from a generator seeded from the engine's shared one on first use, so a
// seeded run repeats. Every listener call and event arrives on the main thread through ServicePump a
// frame or more after the call that caused it, except under the "foreign_thread" fault, which sends
// the event that ends a show from a thread of its own, as a misbehaving SDK would.
//
// A shown interstitial or rewarded video plays for its show duration of real (unscaled) time, as a
// real ad plays on whatever the game's time scale; ShownAd describes it for a window front end.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdSdkEvent.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/ShownAd.h"

namespace platform {

class AdMediationSdk {
  public:
    // The SDK's values for the user's location and the consent level.
    static constexpr int kUserLocationInEU = 1;
    static constexpr int kUserLocationOutOfEU = 2;
    static constexpr int kConsentPersonalized = 0;
    static constexpr int kConsentNonPersonalized = 1;
    static constexpr int kConsentUnknown = 2;
    // A loaded banner refreshes itself this often while shown; a failed automatic load retries after
    // kReloadSeconds.
    static constexpr double kBannerRefreshSeconds = 30;
    static constexpr double kReloadSeconds = 5;

    struct InitListener {
        std::function<void()> initSuccess;
        std::function<void(const std::string& message)> initFail;
    };
    struct BannerExtras {
        int width = 0;  // pixels
        int height = 0;
        int adaptiveWidth = 0;
        bool adaptivePortrait = true;
    };
    enum class BannerPosition { Bottom, Top };
    using EventHandler = std::function<void(const AdSdkEvent&)>;

    // Start-up.
    static void SetDebugLog(bool on);
    static void GetUserLocation(std::function<void(int location)> listener);
    static void Init(const std::string& appId, const std::string& appKey, InitListener listener);
    static int GetConsentLevel();
    static void ShowConsentDialog();

    // Events: every subscriber of a format hears every event of that format.
    static int Subscribe(AdSdkFormat format, EventHandler handler);
    static void Unsubscribe(int token);

    // Banners.
    static void LoadBanner(const std::string& placementId, const BannerExtras& extras);
    static std::string CheckBannerStatus(const std::string& placementId);
    static void ShowBanner(const std::string& placementId, BannerPosition position);
    static void HideBanner(const std::string& placementId);
    static bool IsBannerShowing(const std::string& placementId);

    // Interstitials and rewarded videos, loaded automatically once added.
    static void AddAutoLoadInterstitial(const std::vector<std::string>& placementIds);
    static bool IsInterstitialReady(const std::string& placementId);
    static void ShowInterstitial(const std::string& placementId);
    static void AddAutoLoadRewardedVideo(const std::vector<std::string>& placementIds);
    static bool IsRewardedVideoReady(const std::string& placementId);
    static void ShowRewardedVideo(const std::string& placementId);

    // The full-screen ad playing now, if any.
    static std::optional<ShownAd> CurrentShownAd();

    // The behaviour in force: read from the services file on first use; tests may change it.
    static AdSettings& Settings();
    // Overrides the format's fill for one placement id (a tester's switch for one slot).
    static void SetPlacementFill(const std::string& placementId, double fill);
    static bool DebugLog();
    static int InitCalls();
    // Forgets everything; events and answers still pending are dropped.
    static void ResetForTests();

  private:
    friend class ShownAd;
    static void ShowFullScreen(const std::string& placementId, AdSdkFormat format);
    static void CloseShown(uint64_t show, bool byViewer);
};

}  // namespace platform
