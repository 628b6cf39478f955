/*
 * Keeps the playback state of one source: a main voice that can pause, seek and loop, and a list
 * of one-shots that run to their end. Switching the source on registers it with the AudioSystem,
 * which from then on calls Advance to move the positions and PlayingVoices to read them. No sound
 * is produced here; positions are plain numbers compared with clip lengths. Volume, Pitch, Mute
 * and Loop are read at each of those calls, so changing them affects sounds already playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Shared by all sources and counted from 1, so an issued id differs from the 0 of a default
// AudioVoice.
uint64_t g_nextVoiceId = 1;
// Plenty for overlapping one-shots on one source; reserved up front so playing them does not allocate.
constexpr size_t kOneShotReserve = 8;
}  // namespace

void AudioSource::OnEnable() {
    if (auto* system = GetEngine().GetSystem<AudioSystem>()) {
        system->Add(*this);
        m_registered = true;
    }
    m_oneShots.reserve(kOneShotReserve);
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stop comes before the registration check, so playback also ends on a source that found no
    // AudioSystem when it was switched on.
    Stop();
    if (!m_registered) return;
    if (auto* system = GetEngine().GetSystem<AudioSystem>()) system->Remove(*this);
    m_registered = false;
}

bool AudioSource::CanPlay(const char* what) {
    if (IsActiveAndEnabled()) return true;
    Log::Warn("\"{}\": cannot {} on a switched-off audio source", GetGameObject().GetName(), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    // An empty name is a source whose clip is set later by code; it plays nothing, quietly.
    if (!m_clip || m_clip->Name() != Clip) m_clip = Clip.empty() ? nullptr : AudioClips::Get(Clip);
    m_paused = false;
    // With an empty name or a failed lookup the clip is null, so m_playing is false and no main
    // voice is reported.
    m_playing = m_clip != nullptr;
    m_main = AudioVoice{m_clip, 0.0, 1.f, 1.f, Loop, g_nextVoiceId++};
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    PlayOneShot(AudioClips::Get(clip), volumeScale);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !CanPlay("play a one-shot")) return;
    m_oneShots.push_back(AudioVoice{clip, 0.0, std::max(0.f, volumeScale), 1.f, false, g_nextVoiceId++});
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_main.position = 0;
    m_oneShots.clear();
}

void AudioSource::Pause() {
    // Only the main clip is held: one-shots keep advancing and are still reported. Without a
    // playing clip the call does nothing.
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

bool AudioSource::IsPlaying() const {
    return (m_playing && !m_paused) || !m_oneShots.empty();
}

void AudioSource::SetTime(float seconds) {
    float length = m_clip ? m_clip->Length() : 0.f;
    // Without a clip the length is 0, so the position becomes 0. On a 3 second clip, 5 is stored
    // as 3, and the next Advance of a playing source then ends or wraps it.
    m_main.position = std::clamp(seconds, 0.f, length);
}

void AudioSource::SetClip(const AudioClip* clip) {
    m_clip = clip;
    // Keeping the name in step with the pointer lets the next Play see a match and skip the lookup
    // by name.
    Clip = clip ? clip->Name() : std::string();
}

void AudioSource::PlayingVoices(std::vector<AudioVoice>& out) const {
    // A negative Volume counts as 0. One-shots multiply their own scale in: Volume 0.5 with a shot
    // scale of 0.5 gives a gain of 0.25.
    const float gain = Mute ? 0.f : std::max(0.f, Volume);
    if (m_playing && !m_paused) {
        AudioVoice v = m_main;
        v.gain = gain;
        v.pitch = Rate();
        v.loop = Loop;
        out.push_back(v);
    }
    for (const AudioVoice& shot : m_oneShots) {
        AudioVoice v = shot;
        v.gain = gain * shot.gain;
        v.pitch = Rate();
        out.push_back(v);
    }
}

void AudioSource::Advance(float dt) {
    // The step is in clip seconds: 0.05 s at pitch 4 moves 0.2 s. On a looping 2 s clip at 1.9
    // that reaches 2.1 and wraps to 0.1, keeping the overshoot. A pitch of 0 or less gives a step
    // of 0.
    const double step = double(dt) * Rate();
    if (m_playing && !m_paused) {
        const double length = m_clip->Length();
        m_main.position += step;
        if (m_main.position >= length) {
            // Loop is read live, as a mixer would: switching it off lets the clip run out.
            if (Loop && length > 0)
                m_main.position = std::fmod(m_main.position, length);
            else
                Stop();
        }
    }
    // The index moves on only when nothing was erased, since erasing shifts the next shot into the
    // same slot.
    for (size_t i = 0; i < m_oneShots.size();) {
        m_oneShots[i].position += step;
        if (m_oneShots[i].position >= m_oneShots[i].clip->Length())
            m_oneShots.erase(m_oneShots.begin() + long(i));
        else
            ++i;
    }
}

ENGINE_REGISTER_TYPE(AudioSource, Component, "AudioSource") {
    type.Field("Clip", &AudioSource::Clip);
    type.Field("Volume", &AudioSource::Volume);
    type.Field("Pitch", &AudioSource::Pitch);
    type.Field("Loop", &AudioSource::Loop);
    type.Field("PlayOnAwake", &AudioSource::PlayOnAwake);
    type.Field("Mute", &AudioSource::Mute);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("UnPause", &AudioSource::UnPause);
    type.Operation("PlayOneShot",
                   static_cast<void (AudioSource::*)(const std::string&)>(&AudioSource::PlayOneShot));
}

}  // namespace engine
