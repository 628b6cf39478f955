/*
 * Links one banner slot to the SDK's event stream. Init subscribes and starts the load, Show
 * stores the task and asks for the banner, and OnEvent settles that task later: an impression
 * finishes it and a load failure passes it on. Both clear Task, so the SDK's later refreshes of
 * the same banner are logged without reporting to a caller again.
 */
#include "ads/TopOnBanner.h"

#include "ads/AdTask.h"
#include "ads/Logger.h"
#include "ads/TopOnEvents.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/device/DeviceInfo.h"

using Sdk = platform::AdMediationSdk;
using Kind = platform::AdSdkEvent::Kind;

TopOnBanner::~TopOnBanner() {
    // Zero means Init has not subscribed, so there is nothing to undo. Otherwise the handler must
    // go, as it refers to this object.
    if (m_subscription) Sdk::Unsubscribe(m_subscription);
}

void TopOnBanner::Init(const std::string& unitId, ::AdProvider* provider) {
    AdBannerUnit::Init(unitId, provider);
    // Subscribed before the load starts, so an early load result is not missed.
    m_subscription = TopOnEvents::Subscribe(platform::AdSdkFormat::Banner, *this);
    Sdk::BannerExtras extras;
    extras.width = platform::DeviceInfo::ScreenWidth();
    extras.height = 150;
    extras.adaptiveWidth = platform::DeviceInfo::ScreenWidth();
    extras.adaptivePortrait = true;
    Sdk::LoadBanner(UnitId, extras);
}

bool TopOnBanner::IsReady() {
    // The status is requested but does not affect the answer.
    Sdk::CheckBannerStatus(UnitId);
    return true;
}

void TopOnBanner::LoadIfNoAds() {
    IsReady();
}

void TopOnBanner::Show(const std::shared_ptr<AdTask>& task) {
    if (IsReady()) {
        // Stored before the SDK call, so an impression reported during it already finds its task.
        Task = task;
        Sdk::ShowBanner(UnitId, Sdk::BannerPosition::Bottom);
    } else {
        Task.reset();
        task->Next();
    }
}

void TopOnBanner::Hide() {
    Sdk::HideBanner(UnitId);
}

void TopOnBanner::onAdCloseButtonTapped(const std::string& placementId) {
    Logger::Log("Developer callback onAdCloseButtonTapped :" + placementId);
}

void TopOnBanner::OnEvent(const platform::AdSdkEvent& e) {
    if (TopOnEvents::LogAdSourceEvent(e)) return;
    // The subscription is for the banner format, so an event may belong to another slot. Such
    // events are logged, but only this slot's id together with a held task can settle anything.
    const bool mine = e.placementId == UnitId && Task;
    switch (e.kind) {
        case Kind::Impression:
            Logger::Log("Developer callback onAdImpress :" + e.placementId);
            if (mine) FinishTask(false);
            break;
        case Kind::LoadFail:
            Logger::Log("Developer callback onAdLoadFail : : " + e.placementId + "--code:" + e.code +
                        "--msg:" + e.message);
            if (mine) PassOnTask();
            break;
        case Kind::AutoRefresh:
            Logger::Log("Developer callback onAdAutoRefresh :" + e.placementId);
            break;
        case Kind::AutoRefreshFail:
            Logger::Log("Developer callback onAdAutoRefreshFail : " + e.placementId);
            break;
        case Kind::Click:
            Logger::Log("Developer callback onAdClick :" + e.placementId);
            break;
        case Kind::Close:
            Logger::Log("Developer callback onAdClose :" + e.placementId);
            break;
        case Kind::Load:
            Logger::Log("Developer callback onAdLoad :" + e.placementId);
            break;
        default:
            break;
    }
}
