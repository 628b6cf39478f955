#include "ads/AdUnit.h"

#include "ads/AdProvider.h"
#include "ads/AdTask.h"

void AdUnit::Init(const std::string& unitId, ::AdProvider* provider) {
    UnitId = unitId;
    AdProvider = provider;
}

void AdUnit::FinishTask(bool isRewarded) {
    // Cleared before the task hears of it, so nothing the task does can find it still held here.
    std::shared_ptr<AdTask> task = std::move(Task);
    Task.reset();
    if (task) task->OnFinished(AdProvider ? AdProvider->Advertiser() : Advertiser::None, true, isRewarded);
}

void AdUnit::PassOnTask() {
    std::shared_ptr<AdTask> task = std::move(Task);
    Task.reset();
    if (task) task->Next();
}
