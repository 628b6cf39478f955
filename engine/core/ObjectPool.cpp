/*
 * Two maps work together here: one lists the waiting copies of each original, the other leads from
 * a copy back to its original. Spawn fills the second, Despawn uses it to file a copy in the
 * first, and a later Spawn takes it out again. OnObjectDestroyed keeps both free of dead pointers
 * to waiting copies.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(ObjectPool, 50);

GameObject* ObjectPool::Spawn(GameObject& original, Transform* parent) {
    auto it = m_free.find(&original);
    if (it != m_free.end() && !it->second.empty()) {
        // The copy despawned last is reused first, with the local pose it had then.
        GameObject* go = it->second.back();
        it->second.pop_back();
        if (go->GetTransform().Parent() != parent) go->GetTransform().SetParent(parent, false);
        go->SetActive(true);
        return go;
    }
    GameObject* go = m_engine.Instantiate(original, parent);
    m_originOf[go] = &original;
    return go;
}

void ObjectPool::Despawn(GameObject& go) {
    go.SetActive(false);
    auto origin = m_originOf.find(&go);
    // An object that Spawn did not make is switched off but not kept.
    if (origin == m_originOf.end()) return;
    std::vector<GameObject*>& free = m_free[origin->second];
    // A second Despawn must not list the copy twice, or two Spawn calls would hand out the same
    // object.
    if (std::find(free.begin(), free.end(), &go) == free.end()) free.push_back(&go);
}

size_t ObjectPool::Pooled(const GameObject& original) const {
    auto it = m_free.find(&original);
    return it == m_free.end() ? 0 : it->second.size();
}

bool ObjectPool::IsDespawned(const GameObject& go) const {
    auto origin = m_originOf.find(&go);
    if (origin == m_originOf.end()) return false;
    auto it = m_free.find(origin->second);
    return it != m_free.end() && std::find(it->second.begin(), it->second.end(), &go) != it->second.end();
}

void ObjectPool::OnObjectDestroyed(GameObject& go) {
    auto origin = m_originOf.find(&go);
    if (origin != m_originOf.end()) {
        auto it = m_free.find(origin->second);
        if (it != m_free.end()) std::erase(it->second, &go);
        m_originOf.erase(origin);
    }
    // An original that goes takes its waiting copies' claim with it.
    if (auto it = m_free.find(&go); it != m_free.end()) {
        for (GameObject* copy : it->second) m_originOf.erase(copy);
        m_free.erase(it);
    }
}

}  // namespace engine
