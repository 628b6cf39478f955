#pragma once
// On the level's camera, beside its animator: the animation's event when the camera has left for
// the door reaches the level above it.

#include "engine/core/Component.h"

class GuessTheBoxCamera : public engine::Component {
  public:
    void OnAnimCameraExit();
};
