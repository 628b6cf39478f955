#pragma once
// A sound, as mono float samples at 44100 Hz. Clips are made once per name by AudioClips (from a
// synthesis recipe in content) and shared by every AudioSource that plays them. Headless runs only
// need a clip's length, so a synthesised clip makes its samples the first time someone mixes them.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples)
        : m_name(std::move(name)), m_sampleCount(samples.size()), m_samples(std::move(samples)) {}
    // A clip of sampleCount samples that synthesize() makes on first use (it must return that many).
    AudioClip(std::string name, size_t sampleCount, std::function<std::vector<float>()> synthesize)
        : m_name(std::move(name)), m_sampleCount(sampleCount), m_synthesize(std::move(synthesize)) {}

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return kSampleRate; }
    int SampleCount() const { return static_cast<int>(m_sampleCount); }
    // Safe from the mixer's thread: the first caller synthesises, others wait for it.
    const std::vector<float>& Samples() const {
        std::call_once(m_made, [this] {
            if (!m_synthesize) return;
            m_samples = m_synthesize();
            m_samples.resize(m_sampleCount);
            m_synthesize = nullptr;
        });
        return m_samples;
    }
    // Seconds.
    float Length() const { return float(m_sampleCount) / float(kSampleRate); }

  private:
    std::string m_name;
    size_t m_sampleCount;
    mutable std::once_flag m_made;
    mutable std::function<std::vector<float>()> m_synthesize;
    mutable std::vector<float> m_samples;
};

}  // namespace engine
