#pragma once
// Runs the engine's sound: owns the clip cache, keeps the enabled sources and, after LateUpdate of
// every frame, moves their playback on by the real frame time (never the scaled one), so that a
// source knows when it has finished before end-of-frame routines look at it. The window front end
// asks it for the voices to mix.

#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine);

    AudioClips& Clips() { return m_clips; }
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    const std::vector<AudioSource*>& Sources() const { return m_sources; }
    // Every audible voice of every enabled source, in the order the sources were switched on; out is
    // cleared first. The listener's volume is not applied.
    void CollectVoices(std::vector<AudioVoice>& out) const;

    void AfterLateUpdate() override;
    void OnComponentRemoved(Component& c) override;

  private:
    Engine& m_engine;
    AudioClips m_clips;
    std::vector<AudioSource*> m_sources;
};

}  // namespace engine
