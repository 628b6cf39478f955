#pragma once
// Reusable copies of templates: Spawn hands out a switched-off copy taken back earlier, or makes a
// new one; Despawn switches a copy off and keeps it for the next Spawn of the same original. A kept
// copy that is destroyed some other way (its scene unloads) is forgotten.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class GameObject;
class Transform;

class ObjectPool : public EngineSystem {
  public:
    explicit ObjectPool(Engine& engine) : m_engine(engine) {}

    GameObject* Spawn(GameObject& original, Transform* parent = nullptr);
    // Switches the object off; a copy made by Spawn waits for reuse.
    void Despawn(GameObject& go);
    // Copies of original waiting for reuse.
    size_t Pooled(const GameObject& original) const;
    bool IsDespawned(const GameObject& go) const;

    void OnObjectDestroyed(GameObject& go) override;

  private:
    Engine& m_engine;
    std::unordered_map<const GameObject*, std::vector<GameObject*>> m_free;  // by original
    std::unordered_map<const GameObject*, const GameObject*> m_originOf;     // copy to original
};

}  // namespace engine
