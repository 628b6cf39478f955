/*
 * Implements what a component does for itself: switching on and off, hosting routines, and calling
 * operations by name. Routines and delayed calls are kept by the engine's schedulers, and the
 * methods here check that the component may run and then pass it on. SetEnabled ties these
 * together, since switching off ends both the routines and the delayed calls.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

int ComponentTypeSlot(const Component& c) {
    if (c.m_typeSlot < 0) {
        // Slots are handed out from 0 in the order types are first met, as the map's size before
        // the insertion. The answer is cached in the component, so the map is searched once per
        // instance.
        static std::unordered_map<std::type_index, int> slots;
        c.m_typeSlot = slots.try_emplace(std::type_index(typeid(c)), int(slots.size())).first->second;
    }
    return c.m_typeSlot;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On an inactive object only the setting changes; no callback runs here.
    if (!m_gameObject || !m_gameObject->ActiveInHierarchy() || !m_awoken) return;
    if (enabled && !m_enabledCalled) {
        // The flag changes before the callback, so a nested SetEnabled sees the new state and
        // OnEnable and OnDisable stay paired.
        m_enabledCalled = true;
        OnEnable();
        GetEngine().QueueStart(*this);
    } else if (!enabled && m_enabledCalled) {
        m_enabledCalled = false;
        OnDisable();
        StopAllRoutines();
        CancelInvoke();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !IsActiveAndEnabled()) {
        Log::Warn("StartRoutine on \"{}\": the component is not active; the routine does not run",
                  GetGameObject().GetName());
        return {};
    }
    return GetEngine().Routines().Start(*this, std::move(routine));
}

// The handle is emptied even when it held nothing, so the caller cannot stop the same routine
// twice through it.
void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) GetEngine().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    InvokeRepeating(operation, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    if (IsDestroyed() || !IsActiveAndEnabled()) return;
    if (!GetEngine().Invokes().Schedule(*this, operation, delay, rate))
        Log::Error("Invoke: \"{}\" has no operation \"{}\"", GetGameObject().GetName(), operation);
}

void Component::CancelInvoke() {
    GetEngine().Invokes().Cancel(*this);
}
void Component::CancelInvoke(std::string_view operation) {
    GetEngine().Invokes().Cancel(*this, operation);
}
bool Component::IsInvoking(std::string_view operation) const {
    return GetEngine().Invokes().IsPending(*this, operation);
}

// Looks the operation up by the component's concrete type. An unknown name and an argument the
// operation does not take are logged separately, and both return false.
bool Component::CallOperation(std::string_view operation, const OpArg& arg) {
    const TypeInfo* type = TypeRegistry::Get().FindFor(*this);
    const OpInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Error("\"{}\" has no operation \"{}\"", GetGameObject().GetName(), operation);
        return false;
    }
    if (!op->call(*this, arg)) {
        Log::Error("operation \"{}\" on \"{}\" does not take the given argument", operation,
                   GetGameObject().GetName());
        return false;
    }
    return true;
}

bool Component::CallOperation(std::string_view operation) {
    return CallOperation(operation, OpArg::None());
}

}  // namespace engine
