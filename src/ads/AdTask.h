#pragma once
// One ad request in flight: the format asked for, the caller's callback and the unit of the waterfall
// chain being tried. Units call Next() when they cannot show and OnFinished when their ad was shown
// or closed; the steps and the delivery of the result run one frame later on the orchestrator, and
// the result is fixed once: later reports, and steps asked for after it, change nothing. Owned by the
// orchestrator's task list until delivered; a unit showing for it holds it too. The steps and the
// delivery run on the host (the orchestrator), reached by handle: once it is gone they do not run.

#include <memory>

#include "ads/AdCallback.h"
#include "ads/AdFormat.h"
#include "ads/AdTaskHost.h"
#include "ads/Advertiser.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Routine.h"

class AdUnit;

class AdTask : public std::enable_shared_from_this<AdTask> {
  public:
    AdFormat Format;
    AdCallback Callback;
    AdUnit* Unit;

    AdTask(AdFormat format, AdUnit* startUnit, AdCallback cb, AdTaskHost& host);

    void Next();
    void OnFinished(Advertiser ad, bool isShowSucc, bool isRewarded);
    void OnAdCompletedSuccess(Advertiser ad);
    void OnAdCompletedSuccess(Advertiser ad, bool isRewarded);
    bool IsFinished() const { return m_isFinished; }

    // The unit's ad is on screen: the task waits for it however long it plays.
    void OnShowing() { m_showing = true; }
    bool IsShowing() const { return m_showing; }
    // The network reported the reward; it is granted even when the close never comes.
    void OnRewardReported() { m_rewardReported = true; }
    bool RewardReported() const { return m_rewardReported; }

    // The fixed result, once IsFinished.
    Advertiser ResultAd() const { return m_ad; }
    bool ResultShown() const { return m_isShowSucc; }
    bool ResultRewarded() const { return m_isRewarded; }

  private:
    friend class Ads;
    bool m_isFinished = false;
    bool m_started = false;
    Advertiser m_ad = Advertiser::None;
    bool m_isShowSucc = false;
    bool m_isRewarded = false;
    bool m_showing = false;
    bool m_rewardReported = false;
    engine::RoutineHandle m_timeout;
    engine::ObjectHandle<AdTaskHost> m_host;
};
