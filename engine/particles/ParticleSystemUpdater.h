#pragma once
// Advances every enabled ParticleSystem once a frame on scaled game time (in the animation step, so
// a time scale of 0 freezes them), then sends the stopped notifications that came due. Systems add
// and remove themselves as they are switched on and off; the renderer walks the same list.

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;
class ParticleSystem;

class ParticleSystemUpdater : public EngineSystem {
  public:
    explicit ParticleSystemUpdater(Engine& engine);

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    // Enabled systems on active objects; may hold null slots while an update is running.
    const std::vector<ParticleSystem*>& Systems() const { return m_systems; }

    void UpdateAnimation() override;
    void OnComponentRemoved(Component& c) override;

  private:
    void Compact();

    Engine& m_engine;
    std::vector<ParticleSystem*> m_systems;
    std::vector<ParticleSystem*> m_stopped;
    bool m_updating = false;
    bool m_holes = false;
};

}  // namespace engine
