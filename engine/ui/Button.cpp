/*
 * Pointer clicks and the registered "Press" operation share one path, so both pass the same active
 * and interactable tests before any listener runs.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(Button, Selectable, "Button") {
    type.Field("OnClick", &Button::OnClick);
    type.Operation("Press", &Button::Press);
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    InvokePersistentCalls(OnClick, GetGameObject(), OpArg::None());
    m_onClick.Invoke();
}

}  // namespace engine
