#pragma once
// A banner slot of the mediation SDK. The SDK loads and refreshes the banner by itself, so the unit
// always counts as ready: Show asks the SDK to show it at the bottom and the task finishes on the
// first impression, or passes on when the banner fails to load.

#include "ads/AdBannerUnit.h"

namespace platform {
struct AdSdkEvent;
}

class TopOnBanner : public AdBannerUnit {
  public:
    ~TopOnBanner() override;

    void Init(const std::string& unitId, ::AdProvider* provider) override;
    bool IsReady() override;
    void LoadIfNoAds() override;
    void Show(const std::shared_ptr<AdTask>& task) override;
    void Hide() override;
    std::string Name() const override { return "TopOnBanner"; }

    void OnEvent(const platform::AdSdkEvent& e);
    // The close-button handler; the SDK has no such event to subscribe it to.
    void onAdCloseButtonTapped(const std::string& placementId);

  private:
    int m_subscription = 0;
};
