#pragma once
// Keeps the bottom banner alive: 3 s after start it asks the orchestrator for a banner, and asks again
// every second until one shows. A banner of the QuentaAd network is refreshed by hand every 40 s (the
// mediation SDK refreshes its own). A scene object of the main scene: the first instance becomes
// Instance and survives scene loads, a later one destroys itself. While the remote value show_ad
// forbids ads, no banner is asked for.

#include "ads/Advertiser.h"
#include "engine/core/Component.h"

class BannerAd : public engine::Component {
  public:
    static BannerAd* Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetCanShow(bool can) { m_canShow = can; }
    void Require();
    void RefreshQuentaBanner();

    bool IsRequiring() const { return m_isRequiring; }

  private:
    void OnBanner(bool isShowSucc, Advertiser ad);

    bool m_isRequiring = false;
    bool m_canShow = true;
};
