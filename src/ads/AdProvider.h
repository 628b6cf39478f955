#pragma once
// One ad network: it starts the network's SDK and owns the network's units, grouped by placement.
// Until the SDK reports a successful start it offers no units, so requests made meanwhile end with
// nothing shown. The orchestrator creates one provider per registered kind and runs its Init routine.
// The orchestrator holds its providers, and each provider its units, by shared pointer only so that
// an SDK callback can hold a weak one: a callback that comes after the provider or the unit is gone
// finds it expired.

#include <map>
#include <memory>
#include <vector>

#include "ads/AdPlacement.h"
#include "ads/AdSdkParam.h"
#include "ads/Advertiser.h"
#include "engine/core/Routine.h"

class AdUnit;

class AdProvider : public std::enable_shared_from_this<AdProvider> {
  public:
    std::map<AdPlacement, std::vector<std::shared_ptr<AdUnit>>> Units;
    bool IsIniting = false;
    bool IsInited = false;

    virtual ~AdProvider() = default;

    virtual ::Advertiser Advertiser() const = 0;
    // The SDK start-up, run frame by frame by the orchestrator.
    virtual engine::Routine Init(AdSdkParam param) = 0;
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool pauseStatus) {}
    virtual void LoadIfNoAds() {}
    // The units under placement in list order; none while the SDK has not started.
    virtual std::vector<AdUnit*> GetUnits(AdPlacement placement);
};
