#pragma once
// A pooled effect object that goes back to the engine's ObjectPool by itself when its particle
// effect has stopped. IsDespawned is false while it is out in the scene.

#include "engine/core/Component.h"

class PooledItem : public engine::Component {
  public:
    bool DespawnWhenOutCamera = false;  // kept for content; the pool does not use it

    bool IsDespawned() const { return m_isDespawned; }
    void Despawn();
    void OnParticleSystemStopped() { Despawn(); }
    void OnEnable() override { m_isDespawned = false; }

  private:
    bool m_isDespawned = false;
};
