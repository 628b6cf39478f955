/*
 * Keeps a list of non-owning pointers to switched-on sources and visits it twice over: once per
 * frame to advance playback, and on request to gather voices.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(AudioSystem, 500);

AudioSystem::AudioSystem(Engine& engine) : m_engine(engine), m_clips(engine.GetContent()) {
    m_sources.reserve(64);
    AudioListener::SetVolume(1);
}

void AudioSystem::Add(AudioSource& source) {
    // A source listed twice would advance at double speed and be mixed twice.
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end())
        m_sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    auto it = std::find(m_sources.begin(), m_sources.end(), &source);
    if (it != m_sources.end()) m_sources.erase(it);
}

void AudioSystem::CollectVoices(std::vector<AudioVoice>& out) const {
    out.clear();
    for (const AudioSource* s : m_sources) s->PlayingVoices(out);
}

void AudioSystem::AfterLateUpdate() {
    const float dt = m_engine.GetClock().unscaledDeltaTime;
    // Advance may stop a source but does not unregister it, so the list stays unchanged during the
    // loop.
    for (AudioSource* s : m_sources) s->Advance(dt);
}

void AudioSystem::OnComponentRemoved(Component& c) {
    // Drops the pointer when the component goes away, so the list does not keep it past the
    // component's life.
    if (auto* s = ComponentCast<AudioSource>(&c)) Remove(*s);
}

}  // namespace engine
