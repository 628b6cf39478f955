/*
 * Exposes the eight binding lists to content under names without the Calls suffix, and runs the
 * list that belongs to a pointer event.
 */
#include "engine/input/EventTrigger.h"

#include "engine/input/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_TYPE(EventTrigger, void, "EventTrigger") {
    type.Field("OnPointerDown", &EventTrigger::OnPointerDownCalls);
    type.Field("OnPointerUp", &EventTrigger::OnPointerUpCalls);
    type.Field("OnPointerClick", &EventTrigger::OnPointerClickCalls);
    type.Field("OnPointerEnter", &EventTrigger::OnPointerEnterCalls);
    type.Field("OnPointerExit", &EventTrigger::OnPointerExitCalls);
    type.Field("OnBeginDrag", &EventTrigger::OnBeginDragCalls);
    type.Field("OnDrag", &EventTrigger::OnDragCalls);
    type.Field("OnEndDrag", &EventTrigger::OnEndDragCalls);
}

void EventTrigger::Fire(const std::vector<PersistentCall>& calls, const PointerEventData& data) {
    if (calls.empty()) return;
    // OpArg holds the address of data, not a copy. An operation with a typed payload parameter
    // accepts it only if that type is PointerEventData.
    InvokePersistentCalls(calls, GetGameObject(), OpArg::Pointer(data));
}

}  // namespace engine
