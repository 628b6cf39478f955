#pragma once
// The provider of the ad mediation SDK. Its Init routine switches the SDK's debug logging, asks for
// the user's location (an EU user whose consent is undetermined gets the consent dialog), starts the
// SDK, waits for its answer and then creates one unit per placement id of the parameter: a banner for
// Banner, an interstitial for Interstitial and a rewarded video for every other placement. A failed
// start is retried every InitRetrySeconds until it succeeds, so one bad moment at launch does not
// leave the whole run without ads.

#include <memory>
#include <string>

#include "ads/AdProvider.h"

class TopOn : public AdProvider {
  public:
    static constexpr float InitRetrySeconds = 30;

    ::Advertiser Advertiser() const override { return ::Advertiser::TopOn; }
    engine::Routine Init(AdSdkParam param) override;
    void OnApplicationPause(bool pauseStatus) override;
    void LoadIfNoAds() override;

    // The SDK's listener calls.
    void didGetUserLocation(int location);
    void initSuccess();
    void initFail(const std::string& message);

  private:
    void StartSdk(const AdSdkParam& param);
};
