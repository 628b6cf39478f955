#include "ads/AdTask.h"

#include "ads/Logger.h"

namespace {
const char* Flag(bool b) {
    return b ? "True" : "False";
}
}  // namespace

AdTask::AdTask(AdFormat format, AdUnit* startUnit, AdCallback cb, AdTaskHost& host)
    : Format(format), Callback(std::move(cb)), Unit(startUnit), m_host(&host) {}

void AdTask::Next() {
    // A task whose result is fixed (by a time-out, say) must not try further units: the ad they showed
    // would have nobody to report to.
    if (m_isFinished) return;
    // A unit that passes the task on has no ad on screen for it: the next unit's show must be waited
    // for as a fresh request, not as an ad already playing.
    m_showing = false;
    if (AdTaskHost* host = m_host.Get()) host->StepLater(shared_from_this());
}

void AdTask::OnFinished(Advertiser ad, bool isShowSucc, bool isRewarded) {
    if (m_isFinished) return;
    m_isFinished = true;
    m_ad = ad;
    m_isShowSucc = isShowSucc;
    m_isRewarded = isRewarded;
    Logger::Log("AdTask:OnFinished(" + AdvertiserName(ad) + ", " + Flag(isShowSucc) + ", " +
                Flag(isRewarded) + ")");
    if (AdTaskHost* host = m_host.Get()) host->DeliverLater(shared_from_this());
}

void AdTask::OnAdCompletedSuccess(Advertiser ad) {
    OnFinished(ad, true, false);
}

void AdTask::OnAdCompletedSuccess(Advertiser ad, bool isRewarded) {
    OnFinished(ad, true, isRewarded);
}
