/*
 * Keeps a flat list of pending calls and runs those whose time and frame have both come. Schedule
 * resolves the operation name once through the type registry, Cancel only marks entries, and
 * RunDue makes the calls and then drops the marked ones.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

bool InvokeScheduler::Schedule(Component& host, std::string_view operation, float delay, float repeatRate) {
    const TypeInfo* type = TypeRegistry::Get().FindFor(host);
    const OpInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) return false;
    // A negative delay counts as zero, and even a zero delay waits for the next frame: scheduled
    // in frame 10, the call runs in frame 11 at the earliest.
    m_calls.push_back({ObjectHandle<Component>(&host), op, m_clock.time + std::max(0.f, delay), m_clock.frameCount + 1, repeatRate, false});
    return true;
}

namespace {
ObjectHandle<Component> HandleOf(const Component& host) { return ObjectHandle(const_cast<Component*>(&host)); }
}  // namespace

void InvokeScheduler::Cancel(const Component& host) {
    const ObjectHandle<Component> h = HandleOf(host);
    // Marked rather than erased, because an operation run by RunDue may cancel calls while that
    // loop is indexing the list.
    for (auto& c : m_calls)
        if (c.host == h) c.cancelled = true;
}

void InvokeScheduler::Cancel(const Component& host, std::string_view operation) {
    const ObjectHandle<Component> h = HandleOf(host);
    for (auto& c : m_calls)
        if (c.host == h && c.op->name == operation) c.cancelled = true;
}

bool InvokeScheduler::IsPending(const Component& host, std::string_view operation) const {
    const ObjectHandle<Component> h = HandleOf(host);
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.host == h && c.op->name == operation; });
}

void InvokeScheduler::RunDue() {
    // Calls scheduled while this runs are appended; their minFrame keeps them for a later frame.
    for (size_t i = 0; i < m_calls.size(); ++i) {
        if (m_calls[i].cancelled || m_clock.frameCount < m_calls[i].minFrame || m_clock.time < m_calls[i].due) continue;
        // A copy, since the operation may schedule more calls and make the vector reallocate.
        Call call = m_calls[i];
        Component* host = call.host.Get();
        if (!host) {
            m_calls[i].cancelled = true;
            continue;
        }
        // Updated before the call, so the operation can cancel its own repeat. Adding to due
        // avoids drift: due at 2.0 with rate 0.5 but run at 2.1, it is next due at 2.5. After a
        // long frame, missed repeats catch up one per frame.
        if (call.repeatRate > 0) {
            m_calls[i].due += call.repeatRate;
            m_calls[i].minFrame = m_clock.frameCount + 1;
        } else {
            m_calls[i].cancelled = true;
        }
        call.op->call(*host, OpArg::None());
    }
    m_calls.erase(std::remove_if(m_calls.begin(), m_calls.end(), [](const Call& c) { return c.cancelled; }), m_calls.end());
}

}  // namespace engine
