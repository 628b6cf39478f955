/*
 * Runs a request cycle on delayed calls. Start schedules Require, Require asks Ads for a banner,
 * and OnBanner picks the next step from the answer: another Require after a failure, a timed
 * refresh for QuentaAd, nothing more for other networks.
 */
#include "ads/BannerAd.h"

#include "ads/Ads.h"
#include "analytics/GAWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"

BannerAd* BannerAd::Instance = nullptr;

void BannerAd::Awake() {
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void BannerAd::Start() {
    if (Instance != this) return;
    if (GAWrapper::ShowAd()) Invoke("Require", 3);
}

void BannerAd::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BannerAd::Require() {
    // The remote values may arrive after the first frame: a show_ad of 0 that came late still stops
    // the requests.
    if (!GAWrapper::ShowAd()) return;
    m_isRequiring = true;
    if (!Ads::Instance) {
        // A missing Ads object counts as a failed request, so the one-second retry goes on until
        // there is one.
        OnBanner(false, Advertiser::None);
        return;
    }
    // The answer may come after this keeper is gone.
    Ads::Instance->ShowBanner([self = engine::ObjectHandle(this)](bool isShowSucc, bool, Advertiser ad) {
        if (BannerAd* banner = self.Get()) banner->OnBanner(isShowSucc, ad);
    });
}

void BannerAd::OnBanner(bool isShowSucc, Advertiser ad) {
    m_isRequiring = false;
    if (!isShowSucc) {
        // Drops a Require that is still pending, so that retries do not pile up.
        CancelInvoke("Require");
        Invoke("Require", 1);
    } else if (ad == Advertiser::QuentaAd) {
        Invoke("RefreshQuentaBanner", 40);
    }
}

void BannerAd::RefreshQuentaBanner() {
    // While showing is off, the refresh checks again each second and leaves the current banner
    // alone.
    if (!m_canShow) {
        Invoke("RefreshQuentaBanner", 1);
        return;
    }
    if (Ads::Instance) Ads::Instance->HideBanner();
    Invoke("Require", 0.5f);
}

ENGINE_REGISTER_TYPE(BannerAd, engine::Component, "BannerAd") {
    type.Operation("Require", &BannerAd::Require);
    type.Operation("RefreshQuentaBanner", &BannerAd::RefreshQuentaBanner);
}
