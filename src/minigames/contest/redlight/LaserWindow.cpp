/*
 * Stretches one beam between the window and the target: it is created as the window's child,
 * centred between the two points, turned along the line and scaled to the distance.
 */
#include "minigames/contest/redlight/LaserWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/AutoDesactive.h"

ENGINE_REGISTER_TYPE(LaserWindow, void, "LaserWindow") {
    type.Field("LaserPrefab", &LaserWindow::LaserPrefab);
}

engine::GameObject* LaserWindow::Shoot(const engine::Vector3& target) {
    if (!LaserPrefab) return nullptr;
    engine::GameObject* beam = GetEngine().Instantiate(*LaserPrefab, &GetTransform());
    if (auto* timer = beam->GetComponent<AutoDesactive>()) timer->Init();
    engine::Vector3 from = GetTransform().Position();
    engine::Vector3 toTarget = target - from;
    float distance = glm::length(toTarget);
    engine::Transform& t = beam->GetTransform();
    t.SetPosition((from + target) * 0.5f);
    // A target at the window's own position gives no direction to look along, so the rotation is
    // left alone.
    if (distance > 1e-6f) t.SetRotation(engine::Quat::LookRotation(toTarget));
    // The window's own scale is divided out, so that the beam is 0.3 wide and reaches 0.1 beyond both ends.
    engine::Vector3 w = GetTransform().LossyScale();
    // For a window at scale 1 and a target 10.04 away, z becomes 10.24 / 5.12 = 2.
    t.SetLocalScale({0.3f / w.x, 1.f / w.y, (distance + 0.2f) / BeamLength / w.z});
    return beam;
}
