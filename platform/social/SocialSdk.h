#pragma once
// The stand-in of the social SDK, which the game uses only to report that the app was opened and to
// switch advertiser tracking on. Init answers on the main thread in a later frame. Called by the
// analytics start-up (FBWrapper).

#include <functional>
#include <string>

namespace platform {

class SocialSdk {
  public:
    static bool IsInitialized();
    // onInit after the SDK has started; onHideUnity when the game is hidden (true) or shown again.
    static void Init(std::function<void()> onInit, std::function<void(bool)> onHideUnity);
    static void ActivateApp();
    static void SetAdvertiserTracking(bool enabled);
    static std::string AnalyticsAddress();
    // The app's front end tells the SDK when the game window is hidden or shown.
    static void SetGameHidden(bool hidden);

    static int ActivationCount();
    static bool AdvertiserTracking();
    static void ResetForTests();
};

}  // namespace platform
