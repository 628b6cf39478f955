#pragma once
// Removes its object delay seconds of game time after its first frame (a spent effect, a dropped
// piece).

#include "engine/core/Component.h"

class AutoDestroy : public engine::Component {
  public:
    float delay = 0.3f;

    void Start() override;

  private:
    engine::Routine DestroyLater();
};
