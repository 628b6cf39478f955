#pragma once
// An interstitial slot of the mediation SDK, loaded automatically by the SDK. Show shows it when one
// is loaded, else passes the task on; the task finishes on the close event and passes on when the
// ad fails to show or to play.

#include "ads/AdInterstitialUnit.h"

namespace platform {
struct AdSdkEvent;
}

class TopOnInterstitial : public AdInterstitialUnit {
  public:
    ~TopOnInterstitial() override;

    void Init(const std::string& unitId, ::AdProvider* provider) override;
    bool IsReady() override;
    void LoadIfNoAds() override;
    void Show(const std::shared_ptr<AdTask>& task) override;
    bool AdOnScreen() const override;
    std::string Name() const override { return "TopOnInterstitial"; }

    void OnEvent(const platform::AdSdkEvent& e);

  private:
    int m_subscription = 0;
};
