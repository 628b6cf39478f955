/*
 * Turns a request for an ad into one task walking a chain of units. A Show call has GetUnits link
 * the chain, and StartTask wraps its head in a task and sets a watchdog, TimeoutCo, beside it.
 * NextCo shows one unit per step, and DeliverCo hands the fixed result to the caller; both wait a
 * frame first, so neither runs inside the call that asked for it. The watchdog ends a task whose
 * unit stays silent. Awake must run before Start, since the other lifecycle calls that use the
 * providers act only for the object that Awake put in Instance.
 */
#include "ads/Ads.h"

#include <algorithm>
#include <cfloat>
#include <exception>

#include "ads/AdBannerUnit.h"
#include "ads/AdMainThread.h"
#include "ads/AdProvider.h"
#include "ads/AdTask.h"
#include "ads/AdUnit.h"
#include "ads/Logger.h"
#include "ads/TopOn.h"
#include "analytics/FirebaseWrapper.h"
#include "analytics/GAWrapper.h"
#include "analytics/ThirdPartAsset.h"
#include "device/ToastMessage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

Ads* Ads::Instance = nullptr;
bool Ads::CanShowBanner = false;
bool Ads::DEBUG = false;

namespace {

std::string UnitName(const AdUnit* unit) {
    return unit ? unit->Name() : "None";
}

// The table holds factories, so building it creates no provider; InitProviders calls create only
// for a network that is enabled and has a parameter.
std::vector<Ads::ProviderKind> DefaultProviderKinds() {
    return {{Advertiser::TopOn, [] { return std::unique_ptr<AdProvider>(std::make_unique<TopOn>()); }}};
}

std::vector<Ads::ParamFactory> DefaultParamFactories() {
    return {{AdSdkParamFactoryAttribute(Advertiser::TopOn), &Ads::CreateTopOnSDKParam}};
}

}  // namespace

// The table is built on first use and returned by reference, so a caller can change it.
// InitProviders reads it during Start, and a later change starts nothing by itself.
std::vector<Ads::ProviderKind>& Ads::ProviderKinds() {
    static std::vector<ProviderKind> kinds = DefaultProviderKinds();
    return kinds;
}

std::vector<Ads::ParamFactory>& Ads::ParamFactories() {
    static std::vector<ParamFactory> factories = DefaultParamFactories();
    return factories;
}

void Ads::ResetForTests() {
    ProviderKinds() = DefaultProviderKinds();
    ParamFactories() = DefaultParamFactories();
    Instance = nullptr;
    CanShowBanner = false;
    DEBUG = false;
    AdMainThread::ResetForTests();
}

AdSdkParam Ads::CreateTopOnSDKParam() {
    AdSdkParam param;
    param.appid = "a65f2b7c1d9e04";
    param.appkey = "7e40d7f650de5b897f4b638d616116f2";
    param.Units[AdPlacement::Banner] = {"b65f2b7d3a1c08"};
    param.Units[AdPlacement::Interstitial] = {"b65f2b7e5c2d19"};
    // One rewarded video slot serves every placement that offers a video, so that each video button
    // of the game can be used; the slot is loaded once and shared.
    const std::string video = "b65f2b7f8e4a2b";
    // The placements share one id but not one unit: TopOn::Init makes a unit for every placement
    // and id, so these six entries become six units.
    for (AdPlacement p : {AdPlacement::Coin, AdPlacement::Revive, AdPlacement::Retry, AdPlacement::SkipReward,
                          AdPlacement::CarSkin, AdPlacement::ShopVideo})
        param.Units[p] = {video};
    return param;
}

Ads::Ads() = default;
Ads::~Ads() = default;

double Ads::PacingNow() {
    return engine::Time::UnscaledTime();
}

void Ads::Awake() {
    // Start, OnDestroy and OnApplicationPause compare Instance with this, so a duplicate on its
    // way out neither starts providers nor clears the survivor's Instance.
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
    AdMainThread::MarkMainThread();
    // Until Start sets the real time, now minus this value is hugely negative, so
    // OnApplicationPause ignores the event.
    m_startTime = FLT_MAX;
    if (ThirdPartAsset) ThirdPartAsset->Init();
}

void Ads::Start() {
    if (Instance != this) return;
    ToastMessage::Instance().Init();
    FirebaseWrapper::AdsDebug = DEBUG;
    FirebaseWrapper::Init();
    InitProviders();
    // Pacing and the refresh schedule start whatever happened to the providers.
    InitControl();
    m_startTime = engine::Time::GetTime();
    Invoke("LoadIfNoAdsSchedule", ScheduleInterval);
}

void Ads::InitProviders() {
    m_providers.clear();
    std::map<Advertiser, AdSdkParam> params;
    // The result is keyed by network, so when two factories name the same one, the later
    // registration wins.
    for (const ParamFactory& f : ParamFactories()) params[f.attribute.Advertiser()] = f.create();
    const ::ThirdPartAsset& asset = ::ThirdPartAsset::Current();
    // With ads switched off the provider list stays empty, GetUnits returns null, and a request
    // still gets its callback, with nothing shown.
    if (!asset.EnableAds) return;
    for (const ProviderKind& kind : ProviderKinds()) {
        const std::string name = AdvertiserName(kind.advertiser);
        const auto& disabled = asset.ProductDisabledAdvertisers;
        if (std::find(disabled.begin(), disabled.end(), name) != disabled.end()) continue;
        auto param = params.find(kind.advertiser);
        if (param == params.end()) {
            // Only this network goes without ads; the others still start.
            Logger::LogError("未配置参数");
            continue;
        }
        // The provider must be in the shared list before Init runs, because TopOn::Init takes a
        // weak pointer to itself and that needs a shared owner. Init receives its parameter by
        // value, as the coroutine outlives the local map.
        m_providers.push_back(kind.create());
        StartRoutine(m_providers.back()->Init(param->second));
    }
}

void Ads::Update() {
    AdMainThread::Drain();
}

void Ads::OnDestroy() {
    if (Instance != this) return;
    for (auto& provider : m_providers) provider->OnDestroy();
    Instance = nullptr;
}

void Ads::OnApplicationPause(bool pauseStatus) {
    if (Instance != this) return;
    // Drops pause events in the first five seconds after Start or after a scheduled refresh, which
    // also sets m_startTime. With a start at 2.0, a pause at 6.5 is ignored (4.5) and one at 7.5
    // is passed on (5.5).
    if (engine::Time::GetTime() - m_startTime <= 5) return;
    for (auto& provider : m_providers) provider->OnApplicationPause(pauseStatus);
    Logger::Log(std::string("OnApplicationPause: ") + (pauseStatus ? "True" : "False"));
}

void Ads::ShowBanner(AdCallback callback) {
    CanShowBanner = true;
    Logger::Log("ShowBanner");
    StartTask(AdFormat::Banner, GetUnits(AdPlacement::Banner), std::move(callback));
}

void Ads::HideBanner() {
    CanShowBanner = false;
    for (auto& provider : m_providers) {
        auto it = provider->Units.find(AdPlacement::Banner);
        if (it == provider->Units.end()) continue;
        for (auto& unit : it->second)
            if (auto* banner = dynamic_cast<AdBannerUnit*>(unit.get())) banner->Hide();
    }
}

// Pacing is left to the caller: this neither asks CanPlayInterstitial nor records the show, so
// PlayedInterstitialAds has to be called for the next interval to count from this ad.
void Ads::ShowInterstitial(AdCallback callback) {
    GAWrapper::Ad_Interstitial_Trigger();
    Logger::Log("ShowInterstitial");
    AdUnit* head = GetUnits(AdPlacement::Interstitial);
    Logger::Log(UnitName(head));
    StartTask(AdFormat::Interstitial, head, std::move(callback));
}

void Ads::ShowRewardedVideo(AdCallback callback, AdPlacement placement) {
    Logger::Log("ShowRewardedVideo");
    StartTask(AdFormat::RewardedVideo, GetUnits(placement), std::move(callback));
}

// Asks the providers directly instead of through Ads::GetUnits, so polling it does not rewrite the
// NextUnit links a running task is following.
bool Ads::IsRewardedVideoReady(AdPlacement placement) {
    for (auto& provider : m_providers)
        for (AdUnit* unit : provider->GetUnits(placement))
            if (unit->IsReady()) return true;
    return false;
}

void Ads::GetInterstitialConfig(int& rule, int& startLevel, float& timeInterval, int& levelInterval) {
    if (::ThirdPartAsset::Current().EnableNewInterstitialRuler) {
        int interval = 0;
        // Rule 0 selects pacing by time in CanPlayInterstitial, which then does not read the level
        // interval.
        rule = 0;
        FirebaseWrapper::GetInterstitialRuler(startLevel, interval);
        timeInterval = float(interval);
        levelInterval = 1;
    } else {
        rule = GAWrapper::InterstitialRuler();
        startLevel = GAWrapper::InterstitialStartLevel();
        timeInterval = float(GAWrapper::InterstitialInterval());
        levelInterval = GAWrapper::InterstitialLevel();
    }
}

bool Ads::CanPlayInterstitial(int currentLevel) {
    if (!GAWrapper::ShowAd() || currentLevel == LastRewardVideoLevel) return false;
    int rule = 0, startLevel = 0, levelInterval = 0;
    float timeInterval = 0;
    GetInterstitialConfig(rule, startLevel, timeInterval, levelInterval);
    Logger::Log("GetInterstitialConfig:" + std::to_string(rule) + "," + std::to_string(startLevel) + "," +
                fmt::format("{}", timeInterval) + "," + std::to_string(levelInterval));
    if (currentLevel < startLevel) return false;
    // Pacing by level: with the last ad at level 7 and an interval of 3, level 9 is refused (2 > 2
    // fails) and level 10 is allowed (3 > 2).
    if (rule != 0) return currentLevel - m_lastInterstitialLevel > levelInterval - 1;
    // The comparison is strict: with an interval of 60 and the last ad at 100, the answer is still
    // no at exactly 160.
    return PacingNow() - LastInterstitialTime > double(timeInterval);
}

void Ads::PlayedInterstitialAds(int currentLevel) {
    // Both marks are kept whichever rule is in force, since the configuration is read anew at each
    // check and the rule may differ next time.
    LastInterstitialTime = PacingNow();
    m_lastInterstitialLevel = currentLevel;
}

void Ads::InitControl() {
    // Counting from now makes the first interstitial wait a full interval under the time rule.
    // Under the level rule, -100 lets it through at once for ordinary intervals: level 1 gives a
    // distance of 101.
    LastInterstitialTime = PacingNow();
    m_lastInterstitialLevel = -100;
}

void Ads::OnTaskCompleted(AdTask* task) {
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(),
                                 [task](const std::shared_ptr<AdTask>& t) { return t.get() == task; }),
                  m_tasks.end());
}

AdUnit* Ads::GetUnits(AdPlacement placement) {
    AdUnit* head = nullptr;
    AdUnit* last = nullptr;
    for (auto& provider : m_providers) {
        for (AdUnit* unit : provider->GetUnits(placement)) {
            // Two providers offering a1, a2 and b1 give a1 -> a2 -> b1, in provider order. The
            // links live in the units themselves, so tasks for the same placement share them.
            if (!head)
                head = unit;
            else
                last->NextUnit = unit;
            last = unit;
        }
    }
    // The tail may still point onward from an earlier chain; without this a walk would run past
    // the units offered now.
    if (last) last->NextUnit = nullptr;
    return head;
}

void Ads::LoadIfNoAdsSchedule() {
    m_startTime = engine::Time::GetTime();
    for (auto& provider : m_providers) provider->LoadIfNoAds();
    Logger::Log("LoadIfNoAdsSchedule");
    Invoke("LoadIfNoAdsSchedule", ScheduleInterval);
}

void Ads::StartTask(AdFormat format, AdUnit* head, AdCallback callback) {
    auto task = std::make_shared<AdTask>(format, head, std::move(callback), *this);
    // The list holds the task until DeliverCo removes it. A null head gets a task too, so the
    // caller is answered along the same path.
    m_tasks.push_back(task);
    task->Next();
    // Even if the task finishes inside Next, DeliverCo waits a frame, so m_timeout is set by the
    // time it stops that routine.
    task->m_timeout = StartRoutine(TimeoutCo(task));
}

void Ads::StepLater(std::shared_ptr<AdTask> task) {
    StartRoutine(NextCo(std::move(task)));
}

void Ads::DeliverLater(std::shared_ptr<AdTask> task) {
    StartRoutine(DeliverCo(std::move(task)));
}

engine::Routine Ads::NextCo(std::shared_ptr<AdTask> task) {
    co_await engine::NextFrame();
    // The watchdog may have ended the task during the wait; showing a unit now would play an ad
    // nobody is waiting for.
    if (task->IsFinished()) co_return;
    Logger::Log("AdTask:NextCo:1");
    // The first step shows the head itself and later steps move on. For a1 -> a2 the steps show
    // a1, then a2, and the third finds null and ends the task with nothing shown.
    if (!task->m_started)
        task->m_started = true;
    else if (task->Unit)
        task->Unit = task->Unit->NextUnit;
    Logger::Log("AdTask:NextCo:2:" + UnitName(task->Unit));
    if (task->Unit)
        task->Unit->Show(task);
    else
        task->OnFinished(Advertiser::None, false, false);
}

engine::Routine Ads::DeliverCo(std::shared_ptr<AdTask> task) {
    co_await engine::NextFrame();
    StopRoutine(task->m_timeout);
    // Removed before the callback, so a callback that starts another request no longer finds this
    // task in the list. The routine's own pointer keeps the task alive until the end.
    OnTaskCompleted(task.get());
    // An exception from game code stops here, so the interstitial success below is still counted.
    try {
        if (task->Callback) task->Callback(task->m_isShowSucc, task->m_isRewarded, task->m_ad);
    } catch (const std::exception& e) {
        Logger::LogWarning(std::string("AdTask callback failed: ") + e.what());
    } catch (...) {
        Logger::LogWarning("AdTask callback failed");
    }
    if (task->Format == AdFormat::Interstitial && task->m_isShowSucc) GAWrapper::Ad_Interstitial_Show_Succ();
}

engine::Routine Ads::TimeoutCo(std::shared_ptr<AdTask> task) {
    // Real time: an ad plays on whatever the game's time scale.
    double waitingSince = engine::Time::UnscaledTime();
    double offScreenSince = -1;
    bool wasShowing = false;
    for (;;) {
        co_await engine::NextFrame();
        if (task->IsFinished()) co_return;
        const double now = engine::Time::UnscaledTime();
        // Not on show: the TaskTimeout clock runs. If a show starts at 30 and fails at 35,
        // waitingSince becomes 35, so with a limit of 120 the task ends at 155.
        if (!task->IsShowing()) {
            // A show that failed after it began hands on to a unit that gets the whole limit to answer.
            if (wasShowing) waitingSince = now;
            wasShowing = false;
            offScreenSince = -1;
            if (now - waitingSince < TaskTimeout) continue;
            Logger::LogWarning("AdTask:Timeout(" + fmt::format("{}", TaskTimeout) + ")");
            EndWithoutUnit(*task, false);
            co_return;
        }
        wasShowing = true;
        if (task->Unit && task->Unit->AdOnScreen()) {
            offScreenSince = -1;
            continue;
        }
        // Marks the first frame off screen, -1 meaning none. An ad gone at 50 ends the task at
        // 54.5 with a grace of 4.5, unless it covers the screen again and resets the mark.
        if (offScreenSince < 0) offScreenSince = now;
        if (now - offScreenSince < CloseGrace) continue;
        Logger::LogWarning("AdTask:NoClose(" + fmt::format("{}", CloseGrace) + ")");
        EndWithoutUnit(*task, true);
        co_return;
    }
}

void Ads::EndWithoutUnit(AdTask& task, bool shown) {
    // The unit stops waiting for it, so a late report cannot reach a task that is over.
    Advertiser ad = Advertiser::None;
    if (task.Unit) {
        // The unit may have taken a newer task since, and that one must stay. TimeoutCo holds its
        // own pointer, so this reset cannot destroy the task in use.
        if (task.Unit->Task.get() == &task) task.Unit->Task.reset();
        if (shown && task.Unit->AdProvider) ad = task.Unit->AdProvider->Advertiser();
    }
    task.OnFinished(ad, shown, shown && task.RewardReported());
}

ENGINE_REGISTER_TYPE(Ads, engine::Component, "Ads") {
    type.Field("ThirdPartAsset", &Ads::ThirdPartAsset);
    type.Field("ScheduleInterval", &Ads::ScheduleInterval, engine::FieldRange::Seconds());
    type.Field("TaskTimeout", &Ads::TaskTimeout, engine::FieldRange::Seconds());
    type.Field("CloseGrace", &Ads::CloseGrace, engine::FieldRange::Seconds());
    type.Field("LastRewardVideoLevel", &Ads::LastRewardVideoLevel, engine::FieldRange::Id());
    type.Operation("LoadIfNoAdsSchedule", &Ads::LoadIfNoAdsSchedule);
}
