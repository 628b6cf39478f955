/*
 * Subscribes to the input system's finger-up event in OnEnable, passes the lifted Finger to the
 * content bindings, and unsubscribes in OnDisable.
 */
#include "engine/input/FingerUpTrigger.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

ENGINE_REGISTER_TYPE(FingerUpTrigger, void, "FingerUpTrigger") {
    type.Field("OnFingerUp", &FingerUpTrigger::OnFingerUp);
}

void FingerUpTrigger::OnEnable() {
    auto* input = GetEngine().GetSystem<InputSystem>();
    if (!input) return;
    // The lambda captures this, so OnDisable has to remove it.
    m_listener = input->FingerUp().AddListener([this](const Finger& finger) {
        InvokePersistentCalls(OnFingerUp, GetGameObject(), OpArg::Pointer(finger));
    });
}

void FingerUpTrigger::OnDisable() {
    auto* input = GetEngine().GetSystem<InputSystem>();
    if (input && m_listener) input->FingerUp().RemoveListener(m_listener);
    // Zero marks that no subscription is held.
    m_listener = 0;
}

}  // namespace engine
