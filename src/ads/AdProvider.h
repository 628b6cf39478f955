#pragma once
// One ad network: it starts the network's SDK and owns the network's units, grouped by placement.
// Until the SDK reports a successful start it offers no units, so requests made meanwhile end with
// nothing shown. The orchestrator creates one provider per registered kind and runs its Init routine.

#include <map>
#include <memory>
#include <vector>

#include "ads/AdPlacement.h"
#include "ads/AdSdkParam.h"
#include "ads/AdUnit.h"
#include "ads/Advertiser.h"
#include "engine/core/Routine.h"

class AdProvider {
  public:
    std::map<AdPlacement, std::vector<std::unique_ptr<AdUnit>>> Units;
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
