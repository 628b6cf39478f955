/*
 * Answers the press itself, without waiting for a release, and hands the button's own object to
 * the content bindings along with the argument.
 */
#include "minigames/common/BoxColliderButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(BoxColliderButton, void, "BoxColliderButton") {
    type.Field("onClickEvent", &BoxColliderButton::onClickEvent);
}

ENGINE_REGISTER_TYPE(BoxColliderIntButton, void, "BoxColliderIntButton") {
    type.Field("Value", &BoxColliderIntButton::Value);
    type.Field("onClickEvent", &BoxColliderIntButton::onClickEvent);
}

void BoxColliderButton::OnPointerDown(const engine::PointerEventData&) {
    engine::InvokePersistentCalls(onClickEvent, GetGameObject(), engine::OpArg::None());
    onClick.Invoke();
}

void BoxColliderIntButton::OnPointerDown(const engine::PointerEventData&) {
    // Value is read at each press, so a change made at run time reaches both bindings and
    // listeners.
    engine::InvokePersistentCalls(onClickEvent, GetGameObject(), engine::OpArg::Int(Value));
    onClick.Invoke(Value);
}
