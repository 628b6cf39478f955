#pragma once
// What the mediation SDK's three unit kinds share about its events: a subscription that brings each
// event of a format to the unit on the main thread for as long as the unit lives, and the log of the
// six ad-source events that every unit kind hears.

#include <memory>

#include "ads/AdMainThread.h"
#include "ads/AdUnit.h"
#include "platform/ads/AdMediationSdk.h"

class TopOnEvents {
  public:
    // Subscribes unit.OnEvent to the SDK's events of format; the unit must be owned by its provider
    // already. An event that arrives after the unit is gone is dropped. Returns the subscription.
    template <typename Unit>
    static int Subscribe(platform::AdSdkFormat format, Unit& unit) {
        std::weak_ptr<AdUnit> weak = unit.weak_from_this();
        return platform::AdMediationSdk::Subscribe(format, [weak](const platform::AdSdkEvent& e) {
            AdMainThread::Run([weak, e] {
                if (std::shared_ptr<AdUnit> alive = weak.lock()) static_cast<Unit&>(*alive).OnEvent(e);
            });
        });
    }

    // Logs an ad-source event; false for any other event.
    static bool LogAdSourceEvent(const platform::AdSdkEvent& e);
};
