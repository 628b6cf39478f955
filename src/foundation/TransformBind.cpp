/*
 * Copies the target's pose, plus an offset, once per frame. When following stops or the target is
 * destroyed, the object stays at its last pose.
 */
#include "foundation/TransformBind.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(TransformBind, void, "TransformBind") {
    type.Field("Target", &TransformBind::Target);
    type.Field("Offset", &TransformBind::Offset);
    type.Field("Rotate", &TransformBind::Rotate);
    type.Field("m_follow", &TransformBind::m_follow);
}

void TransformBind::Update() {
    if (!m_follow || !Target || Target->IsDestroyed()) return;
    const engine::Transform& t = Target->GetTransform();
    // The order of the product matters: with Rotate on the right it turns about the target's own
    // axes, not the world's.
    GetTransform().SetPositionAndRotation(t.TransformPoint(Offset),
                                          t.Rotation() * engine::Quat::Euler(Rotate));
}
