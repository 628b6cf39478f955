#pragma once
// A rewarded video slot of the mediation SDK, loaded automatically by the SDK. Show shows the video
// when one is loaded, else passes the task on; the task finishes on the close event, rewarded as the
// event says, and passes on when the video fails to play.

#include "ads/AdRewardedVideoUnit.h"

namespace platform {
struct AdSdkEvent;
}

class TopOnRewardedVideo : public AdRewardedVideoUnit {
  public:
    ~TopOnRewardedVideo() override;

    void Init(const std::string& unitId, ::AdProvider* provider) override;
    bool IsReady() override;
    void Show(const std::shared_ptr<AdTask>& task) override;
    bool AdOnScreen() const override;
    std::string Name() const override { return "TopOnRewardedVideo"; }

    void OnEvent(const platform::AdSdkEvent& e);

  private:
    int m_subscription = 0;
};
