#pragma once
// The watching doll's relay: its turn animation fires OnStartHit on the doll's own object, and this
// passes it to the RedGreenLightLevel above, which then starts shooting.

#include "engine/core/Component.h"

class RedLightDoll : public engine::Component {
  public:
    void OnStartHit();
};
