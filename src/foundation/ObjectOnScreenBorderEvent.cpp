/*
 * Update turns the object's position into viewport coordinates, compares the result with the last
 * known state and raises the matching calls on a change. Start must run first, since it caches the
 * transform that Update needs.
 */
#include "foundation/ObjectOnScreenBorderEvent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_TYPE(ObjectOnScreenBorderEvent, void, "ObjectOnScreenBorderEvent") {
    type.Field("onInBorder", &ObjectOnScreenBorderEvent::onInBorder);
    type.Field("onOutBorder", &ObjectOnScreenBorderEvent::onOutBorder);
    type.Field("BorderMargin", &ObjectOnScreenBorderEvent::BorderMargin);
}

void ObjectOnScreenBorderEvent::Start() {
    m_isInBorder = false;
    m_trans = &GetTransform();
}

void ObjectOnScreenBorderEvent::Update() {
    engine::Camera* camera = engine::Camera::Main();
    // Leaving here keeps m_inited false, so the first announcement waits for a camera.
    if (!camera || !m_trans) return;
    const engine::Vector3 v = camera->WorldToViewportPoint(m_trans->Position());
    // A margin of 0.1 accepts 0.1 to 0.9 on both axes.
    const float lo = BorderMargin, hi = 1 - BorderMargin;
    const bool inside = v.x >= lo && v.x <= hi && v.y >= lo && v.y <= hi;
    if (inside != m_isInBorder) {
        m_isInBorder = inside;
        Raise(inside);
    }
    // An object that starts inside raises onInBorder twice in this frame; one that starts outside
    // raises onOutBorder once.
    if (!m_inited) {
        m_inited = true;
        Raise(m_isInBorder);
    }
}

void ObjectOnScreenBorderEvent::Raise(bool inside) {
    const auto& calls = inside ? onInBorder : onOutBorder;
    if (!calls.empty()) engine::InvokePersistentCalls(calls, GetGameObject(), engine::OpArg::None());
}
