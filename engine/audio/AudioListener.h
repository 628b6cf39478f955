#pragma once
// The ear of the scene and the master volume every source is heard through. The game mutes all sound
// by setting the volume to 0 and restores it with 1, then compares the value, so it is stored exactly
// as given (clamped to 0..1). Each new engine starts at 1.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
  public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
