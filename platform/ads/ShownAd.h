#pragma once
// The full-screen ad the mediation SDK stand-in is playing now: which format and placement, and how
// long it still plays. A window front end draws it as a full-screen panel with a count-down and a
// close button that calls Close(); headless, nobody closes it and it plays its whole duration.

#include <cstdint>
#include <string>

#include "platform/ads/AdSdkFormat.h"

namespace platform {

class ShownAd {
  public:
    AdSdkFormat Format = AdSdkFormat::Interstitial;
    std::string PlacementId;
    // Seconds of real time still to play; 0 once it has played out.
    double RemainingSeconds() const;
    // Ends the ad now, as the viewer's close button does: a rewarded video closed before its end
    // earns nothing.
    void Close() const;

  private:
    friend class AdMediationSdk;
    double m_endTime = 0;  // the engine's unscaled time at which it ends by itself
    uint64_t m_show = 0;   // which show this is, so a stale record closes nothing
};

}  // namespace platform
