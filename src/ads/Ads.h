#pragma once
// The one entry point through which the game shows advertising: the bottom banner, interstitials and
// rewarded videos. A request names a placement; Ads links the units that the providers offer for it
// into a waterfall chain and starts an AdTask, which tries one unit after another and calls the
// caller back exactly once, on the main thread. Ads also paces interstitials, refreshes the ad
// inventory every ScheduleInterval seconds and passes pause and resume on to the providers.
//
// A scene object of the main scene: the first instance becomes Instance and survives scene loads; a
// later one destroys itself at once. Provider kinds and their SDK parameter factories come from a
// static registration table (TopOn is registered by default).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdCallback.h"
#include "ads/AdFormat.h"
#include "ads/AdPlacement.h"
#include "ads/AdSdkParam.h"
#include "ads/AdSdkParamFactoryAttribute.h"
#include "ads/AdTaskHost.h"
#include "ads/Advertiser.h"

class AdProvider;
class AdTask;
class AdUnit;
class ThirdPartAsset;

class Ads : public AdTaskHost {
  public:
    static Ads* Instance;
    static bool CanShowBanner;
    static bool DEBUG;

    // Content: the advertising configuration asset, published as ThirdPartAsset::Instance on creation.
    ::ThirdPartAsset* ThirdPartAsset = nullptr;
    float ScheduleInterval = 1800;
    // Seconds of real time after which a task whose ad never came on screen ends with nothing shown,
    // so that an SDK that never answers a show never leaves its caller waiting. A task waits as long
    // as its ad is on screen.
    float TaskTimeout = 120;
    // Seconds of real time a task waits for the close once its ad is off the screen; then it ends as
    // shown (rewarded when the network reported the reward), so a lost close holds nobody up.
    float CloseGrace = 4.5f;
    // Level at which the last rewarded video paid out; screens write it.
    int LastRewardVideoLevel = 0;
    // When the last interstitial was shown, in seconds of the engine's real-time clock, which only
    // moves forward: a change of the device's clock or time zone neither lets interstitials through
    // early nor holds them back.
    double LastInterstitialTime = 0;

    Ads();
    ~Ads() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

    void ShowBanner(AdCallback callback = {});
    void HideBanner();
    void ShowInterstitial(AdCallback callback);
    void ShowRewardedVideo(AdCallback callback, AdPlacement placement);
    bool IsRewardedVideoReady(AdPlacement placement);
    bool CanPlayInterstitial(int currentLevel);
    void PlayedInterstitialAds(int currentLevel);
    void InitControl();
    void OnTaskCompleted(AdTask* task);
    void StepLater(std::shared_ptr<AdTask> task) override;
    void DeliverLater(std::shared_ptr<AdTask> task) override;

    // The chain head for placement, with each unit's NextUnit linked; nullptr when no unit is offered.
    AdUnit* GetUnits(AdPlacement placement);
    // Rule, start level, time interval (seconds) and level interval of the interstitial pacing.
    void GetInterstitialConfig(int& rule, int& startLevel, float& timeInterval, int& levelInterval);
    void LoadIfNoAdsSchedule();

    // The parameter factory for the mediation SDK's provider.
    static AdSdkParam CreateTopOnSDKParam();
    // Now on the clock that pacing measures with.
    static double PacingNow();

    const std::vector<std::shared_ptr<AdProvider>>& Providers() const { return m_providers; }
    const std::vector<std::shared_ptr<AdTask>>& Tasks() const { return m_tasks; }
    int LastInterstitialLevel() const { return m_lastInterstitialLevel; }
    double StartTime() const { return m_startTime; }

    // The registration table of provider kinds and parameter factories, in registration order.
    struct ProviderKind {
        Advertiser advertiser;
        std::function<std::unique_ptr<AdProvider>()> create;
    };
    struct ParamFactory {
        AdSdkParamFactoryAttribute attribute;
        std::function<AdSdkParam()> create;
    };
    static std::vector<ProviderKind>& ProviderKinds();
    static std::vector<ParamFactory>& ParamFactories();
    // Back to TopOn alone with CreateTopOnSDKParam, and clears the statics.
    static void ResetForTests();

  private:
    void StartTask(AdFormat format, AdUnit* head, AdCallback callback);
    void InitProviders();
    engine::Routine NextCo(std::shared_ptr<AdTask> task);
    engine::Routine DeliverCo(std::shared_ptr<AdTask> task);
    engine::Routine TimeoutCo(std::shared_ptr<AdTask> task);
    // Fixes the task's result without its unit's report (time-out or lost close).
    void EndWithoutUnit(AdTask& task, bool shown);

    std::vector<std::shared_ptr<AdProvider>> m_providers;
    std::vector<std::shared_ptr<AdTask>> m_tasks;
    double m_startTime = 3.4028234663852886e38;
    int m_lastInterstitialLevel = -100;
};
