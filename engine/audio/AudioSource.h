#pragma once
// A sound player on a scene object: one clip (by name) with volume, pitch and loop, plus any number
// of overlapping one-shots. Sounds are heard flat (no distance falloff): the game plays its effects
// at the world origin. Playback runs on real time, so a time scale of 0 does not hold it; the
// AudioSystem advances every enabled source at the end of each frame, which is how a source knows,
// even headless, when its clip has finished. The window front end mixes what PlayingVoices reports.
//
// Content: {"type": "AudioSource", "Clip": "Win", "Volume": 1, "Pitch": 1, "Loop": false,
//           "PlayOnAwake": true, "Mute": false}
// PlayOnAwake plays the clip each time the source is switched on; switching it off stops it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// One sound being played, as a mixer needs it. id changes with every Play, so a mixer can tell a
// restart from a continuation.
struct AudioVoice {
    const AudioClip* clip = nullptr;
    double position = 0;  // seconds into the clip
    float gain = 1;       // source volume times one-shot volume, 0 when muted; before the listener's
    float pitch = 1;      // playback rate
    bool loop = false;
    uint64_t id = 0;
};

class AudioSource : public Component {
  public:
    std::string Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnAwake = true;
    bool Mute = false;

    // Plays Clip from the start (restarting it when already playing).
    void Play();
    // Plays a clip once over whatever is playing; Stop ends it too.
    void PlayOneShot(const std::string& clip) { PlayOneShot(clip, 1.f); }
    void PlayOneShot(const std::string& clip, float volumeScale);
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot plays; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    // Playback position of the clip, in seconds.
    float Time() const { return float(m_main.position); }
    void SetTime(float seconds);

    // The clip Clip names (looked up on the next Play when the name changed), or nullptr.
    const AudioClip* GetClip() const { return m_clip; }
    void SetClip(const AudioClip* clip);

    // Adds this source's audible voices to out; the mixer calls it.
    void PlayingVoices(std::vector<AudioVoice>& out) const;
    // Moves playback on by dt seconds of real time; the AudioSystem calls it.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    float Rate() const { return Pitch > 0 ? Pitch : 0.f; }
    bool CanPlay(const char* what);

    const AudioClip* m_clip = nullptr;
    AudioVoice m_main;
    std::vector<AudioVoice> m_oneShots;
    bool m_playing = false;
    bool m_paused = false;
    bool m_registered = false;
};

}  // namespace engine
