/*
 * Feeds an SDL audio device from two sides: Submit gathers the engine's voices and passes them to
 * the mixer, while SDL's own thread calls back to mix them into its buffer. Open must succeed
 * before Submit has any effect, and each failure path leaves the object closed, so Open can be
 * tried again.
 */
#include "engine/render/AudioOutput.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// ALSA's library prints its own probing failures to stderr on machines without a sound card; the one
// log line below says the same, so they are kept off the terminal while the device is looked for.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flushed while stderr still points at /dev/null, so buffered text is dropped rather than
        // printed after the restore.
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }

  private:
    int m_saved = -1;
};
}  // namespace

AudioOutput::AudioOutput() {
    m_voices.reserve(VoiceMixer::kMaxVoices * 2);
}

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open() {
    Close();
    QuietStderr quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("sound off: no audio ({})", SDL_GetError());
            return false;
        }
        // Set only when this object started the subsystem, so Close leaves alone audio that other
        // code initialised.
        m_ownsAudio = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        Log::Info("sound off: the dummy audio driver is selected");
        Close();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: short enough that taps sound at once
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    // Only the frequency may differ from the request; SDL converts the rest, so the callback can
    // rely on mono floats.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        Log::Info("sound off: no audio device ({})", SDL_GetError());
        Close();
        return false;
    }
    m_rate = have.freq;
    // SDL opens devices paused, so m_rate is set before the first callback reads it.
    SDL_PauseAudioDevice(m_device, 0);
    Log::Info("sound: {} at {} Hz", driver ? driver : "audio", m_rate);
    return true;
}

void AudioOutput::Close() {
    // Closing the device first ends the callbacks, which use this object, before the subsystem
    // goes. Resetting both fields makes repeated calls harmless.
    if (m_device) SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_ownsAudio = false;
}

void AudioOutput::Submit(const AudioSystem& audio) {
    if (!m_device) return;
    audio.CollectVoices(m_voices);
    m_mixer.Submit(m_voices, AudioListener::Volume());
}

void AudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    // SDL counts bytes, the mixer samples: 2048 bytes are 512 mono floats.
    out->m_mixer.Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)), out->m_rate);
}

}  // namespace engine
