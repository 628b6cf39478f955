/*
 * Receives the pointer events of a screen area, feeds them to one gesture and passes them on to
 * the bound calls. The gesture is updated before the calls are raised, so a handler that asks for
 * Gesture() finds the current event already counted.
 */
#include "gameflow/TouchControl.h"

#include "engine/core/Time.h"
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
    // A new press takes the gesture over, even while another pointer is still down.
    m_gesture.Press(data.pointerId, data.position, engine::Time::RealtimeSinceStartup());
    Raise(onPointerDown, GetGameObject(), data);
}
void TouchControl::OnPointerUp(const engine::PointerEventData& data) {
    // Another pointer's release leaves the gesture alone, yet its event still reaches the bound
    // calls.
    if (data.pointerId == m_gesture.PointerId())
        m_gesture.Release(data.position, engine::Time::RealtimeSinceStartup());
    Raise(onPointerUp, GetGameObject(), data);
}
void TouchControl::OnDrag(const engine::PointerEventData& data) {
    if (data.pointerId == m_gesture.PointerId())
        m_gesture.Move(data.position, engine::Time::RealtimeSinceStartup());
    Raise(onDrag, GetGameObject(), data);
}
