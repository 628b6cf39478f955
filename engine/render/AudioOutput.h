#pragma once
// The sound device: SDL2 audio at 44100 Hz, mono float, fed by a VoiceMixer from SDL's audio thread.
// The window driver opens it and hands it the engine's voices after every frame. Where no device
// exists (or SDL_AUDIODRIVER=dummy) it stays closed after one log line and the game runs silent.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/VoiceMixer.h"

namespace engine {

class AudioSystem;

class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool Open();
    // Stops the device thread; call before the clips it reads go away.
    void Close();
    bool IsOpen() const { return m_device != 0; }

    // Copies what the engine plays now, heard through the listener's volume.
    void Submit(const AudioSystem& audio);

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t m_device = 0;
    int m_rate = kSampleRate;
    bool m_ownsAudio = false;
    VoiceMixer m_mixer;
    std::vector<AudioVoice> m_voices;
};

}  // namespace engine
