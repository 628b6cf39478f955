#include "engine/particles/ParticleSystemUpdater.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(ParticleSystemUpdater, 400);

ParticleSystemUpdater::ParticleSystemUpdater(Engine& engine) : m_engine(engine) {
    m_systems.reserve(256);
    m_stopped.reserve(64);
}

void ParticleSystemUpdater::Add(ParticleSystem& system) {
    if (std::find(m_systems.begin(), m_systems.end(), &system) == m_systems.end())
        m_systems.push_back(&system);
}

void ParticleSystemUpdater::Remove(ParticleSystem& system) {
    auto it = std::find(m_systems.begin(), m_systems.end(), &system);
    if (it != m_systems.end()) {
        // Mid-update the loop index must stay valid, so leave a hole and close it afterwards.
        if (m_updating) {
            *it = nullptr;
            m_holes = true;
        } else {
            m_systems.erase(it);
        }
    }
    std::replace(m_stopped.begin(), m_stopped.end(), &system, static_cast<ParticleSystem*>(nullptr));
}

void ParticleSystemUpdater::OnComponentRemoved(Component& c) {
    if (auto* ps = ComponentCast<ParticleSystem>(&c)) Remove(*ps);
}

void ParticleSystemUpdater::UpdateAnimation() {
    const float dt = m_engine.GetClock().deltaTime;
    m_updating = true;
    m_stopped.clear();
    for (size_t i = 0; i < m_systems.size(); ++i) {
        ParticleSystem* ps = m_systems[i];
        if (ps && !ps->IsDestroyed() && ps->Simulate(dt)) m_stopped.push_back(ps);
    }
    // Notifications go out after the whole pass, since handlers switch objects off or return them
    // to pools, which changes the list being walked.
    for (size_t i = 0; i < m_stopped.size(); ++i)
        if (ParticleSystem* ps = m_stopped[i]) ps->SendStopped();
    m_stopped.clear();
    m_updating = false;
    if (m_holes) Compact();
}

void ParticleSystemUpdater::Compact() {
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), nullptr), m_systems.end());
    m_holes = false;
}

}  // namespace engine
