#pragma once
// How a sound is synthesised: a list of notes, each one oscillator with a frequency glide and an
// envelope, mixed into one clip. It is the data asset behind content/AudioClip/<name>.json, read by
// AudioClips when a clip is first asked for:
//   {"type": "AudioClipRecipe", "Volume": 0.8,
//    "Notes": [{"Wave": "Square", "Freq": 880, "FreqEnd": 440, "Start": 0, "Duration": 0.12,
//               "Volume": 0.5, "Attack": 0.005, "Release": 0.05, "Decay": 0.04}]}
// A note lasts Duration seconds from Start; Attack ramps it in, Release ramps it out inside that time,
// and Decay (when above 0) is the time constant of an exponential fade over the whole note. Noise
// takes Freq as the rate its random level changes at (0 for white noise), so lower is duller.
// The clip lasts until the last note ends.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct SynthNote {
    SynthWave Wave = SynthWave::Sine;
    float Freq = 440;
    float FreqEnd = -1;  // below 0: no glide
    float Start = 0;
    float Duration = 0.1f;
    float Volume = 0.5f;
    float Attack = 0.005f;
    float Release = 0.02f;
    float Decay = 0;
};

class AudioClipRecipe : public DataAsset {
  public:
    std::vector<SynthNote> Notes;
    float Volume = 1;   // applied to the whole mix
    uint32_t Seed = 1;  // for noise notes, so a clip sounds the same every run

    // Seconds until the last note ends.
    float Length() const;
    // How many samples Synthesize makes at that rate.
    size_t SampleCount(int sampleRate) const;
    std::vector<float> Synthesize(int sampleRate) const;

    void OnLoaded() override;
};

}  // namespace engine
