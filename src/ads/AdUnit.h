#pragma once
// One ad slot of a network (a banner, interstitial or rewarded video placement id): it knows whether
// an ad is ready, how to show it and how to report the outcome to the task it shows for. A unit holds
// at most one task; the handler that finishes or passes the task on clears it, so later events of the
// same slot find no task. NextUnit links the units of the chain being walked. Its provider owns it
// (see AdProvider).

#include <memory>
#include <string>

class AdProvider;
class AdTask;

class AdUnit : public std::enable_shared_from_this<AdUnit> {
  public:
    ::AdProvider* AdProvider = nullptr;
    AdUnit* NextUnit = nullptr;
    std::shared_ptr<AdTask> Task;
    std::string UnitId;

    virtual ~AdUnit() = default;

    virtual void Init(const std::string& unitId, ::AdProvider* provider);
    virtual bool IsReady() { return false; }
    virtual void LoadIfNoAds() {}
    virtual void Show(const std::shared_ptr<AdTask>& task) {}
    // Whether this unit's ad covers the screen now (the app does not have the focus).
    virtual bool AdOnScreen() const { return false; }
    // The class name, as the task's step log writes the unit.
    virtual std::string Name() const { return "AdUnit"; }

  protected:
    // Finishes the held task as shown (with the provider's network) and forgets it.
    void FinishTask(bool isRewarded);
    // Passes the held task on to the next unit and forgets it.
    void PassOnTask();
};
