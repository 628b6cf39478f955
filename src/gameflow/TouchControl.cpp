#include "gameflow/TouchControl.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"

ENGINE_REGISTER_TYPE(TouchControl, void, "TouchControl") {
    type.Field("onPointerDown", &TouchControl::onPointerDown);
    type.Field("onPointerUp", &TouchControl::onPointerUp);
    type.Field("onDrag", &TouchControl::onDrag);
}

namespace {
void Raise(const std::vector<engine::PersistentCall>& calls, engine::GameObject& owner,
           const engine::PointerEventData& data) {
    if (calls.empty()) return;
    engine::InvokePersistentCalls(calls, owner, engine::OpArg::Pointer(data));
}
}  // namespace

void TouchControl::OnPointerDown(const engine::PointerEventData& data) {
    Raise(onPointerDown, GetGameObject(), data);
}
void TouchControl::OnPointerUp(const engine::PointerEventData& data) {
    Raise(onPointerUp, GetGameObject(), data);
}
void TouchControl::OnDrag(const engine::PointerEventData& data) {
    Raise(onDrag, GetGameObject(), data);
}
