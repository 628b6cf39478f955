#pragma once
// Sits on the breaking hand beside its animator: the break clip's event snaps the held piece off,
// through the CandyLevel above.

#include "engine/core/Component.h"

class HandHolding : public engine::Component {
  public:
    void OnDropCandy();
};
