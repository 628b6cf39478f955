/*
 * Holds one master volume for the whole process, shared by all callers of the static accessors.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
float g_volume = 1;
}  // namespace

float AudioListener::Volume() {
    return g_volume;
}

void AudioListener::SetVolume(float volume) {
    // NaN would pass through clamp unchanged, so it is turned into silence first.
    g_volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

ENGINE_REGISTER_TYPE(AudioListener, Component, "AudioListener") {}

}  // namespace engine
