/*
 * Runs one rewarded video placement and decides whether its task ends with a reward. Init
 * subscribes to the events and registers the placement for automatic loading, Show stores the task
 * and starts the video, and OnEvent carries the result back. The reward may be announced by its
 * own event before the close event, so it is noted on the task and read again at the close.
 */
#include "ads/TopOnRewardedVideo.h"

#include "ads/AdTask.h"
#include "ads/Logger.h"
#include "ads/TopOnEvents.h"
#include "platform/ads/AdMediationSdk.h"

using Sdk = platform::AdMediationSdk;
using Kind = platform::AdSdkEvent::Kind;

// Ends the subscription made by Init; 0 means there is none.
TopOnRewardedVideo::~TopOnRewardedVideo() {
    if (m_subscription) Sdk::Unsubscribe(m_subscription);
}

// As weak_from_this is used while subscribing, the owning shared_ptr must exist before this call.
// The subscription precedes the auto-load request so that early load events are not missed.
void TopOnRewardedVideo::Init(const std::string& unitId, ::AdProvider* provider) {
    AdRewardedVideoUnit::Init(unitId, provider);
    m_subscription = TopOnEvents::Subscribe(platform::AdSdkFormat::RewardedVideo, *this);
    Sdk::AddAutoLoadRewardedVideo({UnitId});
}

bool TopOnRewardedVideo::IsReady() {
    Logger::Log("Developer TopOnRewardedVideo isReady load UnitId:" + UnitId);
    return Sdk::IsRewardedVideoReady(UnitId);
}

// The task is stored first, since events count only while Task is set. With no video ready, the
// old Task is cleared and the new one moves on at once.
void TopOnRewardedVideo::Show(const std::shared_ptr<AdTask>& task) {
    if (IsReady()) {
        Task = task;
        Sdk::ShowRewardedVideo(UnitId);
    } else {
        Task.reset();
        task->Next();
    }
}

bool TopOnRewardedVideo::AdOnScreen() const {
    auto shown = Sdk::CurrentShownAd();
    return shown && shown->PlacementId == UnitId;
}

void TopOnRewardedVideo::OnEvent(const platform::AdSdkEvent& e) {
    if (TopOnEvents::LogAdSourceEvent(e)) return;
    // Every rewarded placement's events come through here; only those of UnitId with a task
    // waiting may touch the task.
    const bool mine = e.placementId == UnitId && Task;
    switch (e.kind) {
        case Kind::Close:
            Logger::Log("Developer callback onInterstitialAdClose :" + e.placementId);
            // Either source is enough for the reward. After a Reward event, a close with rewarded
            // false still finishes with true; with neither, it finishes with false.
            if (mine) FinishTask(e.rewarded || Task->RewardReported());
            break;
        case Kind::VideoFail:
            Logger::Log("Developer callback onInterstitialAdFailedToPlayVideo :" + e.placementId +
                        "--code:" + e.code + "--msg:" + e.message);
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
        case Kind::VideoStart:
            Logger::Log("Developer callback onRewardedVideoAdAgainPlayStart :" + e.placementId);
            // Here OnShowing comes from the start of the video alone; a Show event has no case and
            // falls to default.
            if (mine) Task->OnShowing();
            break;
        case Kind::Reward:
            Logger::Log("Developer callback onReward :" + e.placementId);
            // Only noted here; the task is finished by the close event.
            if (mine) Task->OnRewardReported();
            break;
        default:
            break;
    }
}
