/*
 * Connects one interstitial placement of the mediation SDK to the task that wants it shown. Init
 * subscribes to the format's events and registers the placement for automatic loading, so nothing
 * here starts a load. Show keeps the task in Task before handing over to the SDK, and the outcome
 * comes back later through OnEvent, on the main thread. OnEvent acts on Task only for events of
 * its own placement.
 */
#include "ads/TopOnInterstitial.h"

#include "ads/AdTask.h"
#include "ads/Logger.h"
#include "ads/TopOnEvents.h"
#include "platform/ads/AdMediationSdk.h"

using Sdk = platform::AdMediationSdk;
using Kind = platform::AdSdkEvent::Kind;

// The id is 0 until Init has subscribed, so a unit that was never initialised has nothing to give
// back.
TopOnInterstitial::~TopOnInterstitial() {
    if (m_subscription) Sdk::Unsubscribe(m_subscription);
}

// The unit must already be held by a shared_ptr, because Subscribe takes weak_from_this; otherwise
// every event would be dropped. Subscribing before the placement is registered lets the first load
// events be heard.
void TopOnInterstitial::Init(const std::string& unitId, ::AdProvider* provider) {
    AdInterstitialUnit::Init(unitId, provider);
    m_subscription = TopOnEvents::Subscribe(platform::AdSdkFormat::Interstitial, *this);
    Sdk::AddAutoLoadInterstitial({UnitId});
}

bool TopOnInterstitial::IsReady() {
    Logger::Log("Developer TopOnInterstitial isReady load UnitId:" + UnitId);
    return Sdk::IsInterstitialReady(UnitId);
}

// Loading is the SDK's job, so this only logs and queries the readiness; the answer is dropped.
void TopOnInterstitial::LoadIfNoAds() {
    IsReady();
}

void TopOnInterstitial::Show(const std::shared_ptr<AdTask>& task) {
    if (IsReady()) {
        Logger::Log(Name() + ":Show");
        // Task is set before the SDK call because OnEvent ignores events while Task is empty.
        Task = task;
        Sdk::ShowInterstitial(UnitId);
    } else {
        Logger::Log(Name() + ":Next");
        // Dropping the old task keeps a late event of an earlier show from acting on it; Next then
        // goes to the task just passed in.
        Task.reset();
        task->Next();
    }
}

bool TopOnInterstitial::AdOnScreen() const {
    auto shown = Sdk::CurrentShownAd();
    return shown && shown->PlacementId == UnitId;
}

void TopOnInterstitial::OnEvent(const platform::AdSdkEvent& e) {
    if (TopOnEvents::LogAdSourceEvent(e)) return;
    // The subscription covers the whole format, so events of other placements arrive here too.
    // Those, and events with no task waiting, are logged but change nothing.
    const bool mine = e.placementId == UnitId && Task;
    switch (e.kind) {
        case Kind::Close:
            Logger::Log("Developer callback onInterstitialAdClose :" + e.placementId);
            // The flag is the reward result, which an interstitial does not have.
            if (mine) FinishTask(false);
            break;
        case Kind::VideoFail:
            Logger::Log("Developer callback onInterstitialAdFailedToPlayVideo :" + e.placementId +
                        "--code:" + e.code + "--msg:" + e.message);
            if (mine) PassOnTask();
            break;
        case Kind::ShowFail:
            Logger::Log("Developer callback onInterstitialAdFailedToShow :" + e.placementId);
            if (mine) PassOnTask();
            break;
        case Kind::LoadFail:
            Logger::Log("Developer callback onInterstitialAdLoadFail :" + e.placementId +
                        "--erg.code:" + e.code + "--msg:" + e.message);
            break;
        case Kind::Click:
            Logger::Log("Developer callback onInterstitialAdClick :" + e.placementId);
            break;
        case Kind::VideoEnd:
            Logger::Log("Developer callback onInterstitialAdEndPlayingVideo :" + e.placementId);
            break;
        case Kind::Load:
            Logger::Log("Developer callback onInterstitialAdLoad :" + e.placementId);
            break;
        case Kind::Show:
            Logger::Log("Developer callback onInterstitialAdShow :" + e.placementId);
            // VideoStart makes the same call, so one task can be told OnShowing more than once.
            if (mine) Task->OnShowing();
            break;
        case Kind::VideoStart:
            Logger::Log("Developer callback onInterstitialAdStartPlayingVideo :" + e.placementId);
            if (mine) Task->OnShowing();
            break;
        default:
            break;
    }
}
