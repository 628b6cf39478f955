#pragma once
// A sound, as mono float samples at 44100 Hz. Clips are made once per name by AudioClips (from a
// synthesis recipe in content) and shared by every AudioSource that plays them; the window front end
// mixes their samples, headless runs only need their length.

#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples)
        : m_name(std::move(name)), m_samples(std::move(samples)) {}

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return kSampleRate; }
    int SampleCount() const { return static_cast<int>(m_samples.size()); }
    const std::vector<float>& Samples() const { return m_samples; }
    // Seconds.
    float Length() const { return float(m_samples.size()) / float(kSampleRate); }

  private:
    std::string m_name;
    std::vector<float> m_samples;
};

}  // namespace engine
