#pragma once
// Mixes the engine's audible voices into a mono float stream for the sound device. The main thread
// hands over the voice list once a frame (Submit); the device's thread pulls samples (Mix) and keeps
// its own play cursor per voice, matched by voice id, so that sound runs smoothly between frames and
// a restarted sound (a new id) starts over. Fixed-capacity arrays: nothing is allocated after start.
// AudioOutput owns one; tests drive it directly.

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine {

class VoiceMixer {
  public:
    static constexpr int kMaxVoices = 64;

    // Main thread: the voices to play from now on, heard at masterVolume. Voices past kMaxVoices are
    // dropped.
    void Submit(const std::vector<AudioVoice>& voices, float masterVolume);
    // Device thread: writes frames samples at sampleRate, replacing what out held.
    void Mix(float* out, int frames, int sampleRate);
    // Device thread view, for tests: how many voices are being mixed.
    int ActiveVoices() const { return m_slotCount; }

  private:
    struct Slot {
        const AudioClip* clip = nullptr;
        uint64_t id = 0;
        double cursor = 0;  // in clip samples
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };
    void TakeSubmitted(int sampleRate);

    std::mutex m_mutex;
    std::array<AudioVoice, kMaxVoices> m_submitted{};
    int m_submittedCount = 0;
    float m_submittedVolume = 1;
    bool m_fresh = false;

    std::array<Slot, kMaxVoices> m_slots{};
    std::array<Slot, kMaxVoices> m_scratch{};
    int m_slotCount = 0;
    float m_volume = 1;
};

}  // namespace engine
