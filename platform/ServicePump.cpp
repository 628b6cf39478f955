#include "platform/ServicePump.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace platform {

ServicePump::ServicePump(engine::Engine& engine) : m_engine(engine) {}

void ServicePump::Post(std::function<void()> fn, int frames) {
    Add(std::max(1, frames), 0, std::move(fn));
}

void ServicePump::PostAfterRealSeconds(std::function<void()> fn, double seconds) {
    Add(1, std::max(0.0, seconds), std::move(fn));
}

void ServicePump::Add(int frames, double seconds, std::function<void()> fn) {
    ServicePump* pump =
        engine::Engine::HasCurrent() ? engine::Engine::Current().GetSystem<ServicePump>() : nullptr;
    if (!pump) {
        fn();
        return;
    }
    const engine::Clock& k = pump->m_engine.GetClock();
    pump->m_items.push_back({k.frameCount + uint64_t(frames), k.unscaledTime + seconds, std::move(fn)});
}

void ServicePump::AfterLateUpdate() {
    const engine::Clock& k = m_engine.GetClock();
    // Due items are taken out first: a callback may post more, which wait for a later frame.
    std::vector<std::function<void()>> due;
    for (size_t i = 0; i < m_items.size();) {
        if (m_items[i].frame <= k.frameCount && m_items[i].realTime <= k.unscaledTime + 1e-9) {
            due.push_back(std::move(m_items[i].fn));
            m_items.erase(m_items.begin() + long(i));
        } else {
            ++i;
        }
    }
    for (auto& fn : due) fn();
}

// After animation (400), before audio (500): a sound a callback starts is advanced in its frame.
ENGINE_REGISTER_SYSTEM(ServicePump, 450);

}  // namespace platform
