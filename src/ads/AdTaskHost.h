#pragma once
// What an ad task needs from the orchestrator that started it: its steps and the delivery of its
// result run as the host's frame-driven routines, one frame after they are asked for. The task holds
// its host by handle, so a task that outlives the orchestrator asks nothing of it.

#include <memory>

#include "engine/core/Component.h"

class AdTask;

class AdTaskHost : public engine::Component {
  public:
    // The next step of the waterfall, a frame from now (Next).
    virtual void StepLater(std::shared_ptr<AdTask> task) = 0;
    // The fixed result to the caller's callback, a frame from now (OnFinished).
    virtual void DeliverLater(std::shared_ptr<AdTask> task) = 0;
};
