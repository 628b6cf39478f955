/*
 * Turns pointer drags and the mouse wheel into wanted angles and a wanted distance, then eases the
 * camera toward them. Input changes x, y and m_targetDistance, while Place works from the eased
 * fx, fy and distance. Start has to run first, because it takes the angles from the transform's
 * present rotation.
 */
#include "gameflow/OrbitCamera.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace {
// Brings a value into -360..360 by one turn at most, then clamps it.
float ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::Mathf::Clamp(angle, min, max);
}
}  // namespace

void OrbitCamera::Start() {
    engine::Vector3 angles = GetTransform().EulerAngles();
    // The raw and eased angles start equal, so the first frames show no swing.
    x = fx = angles.y;
    y = fy = angles.x;
    m_targetDistance = distance;
    Place();
    fDistance = distance;
}

void OrbitCamera::LateUpdate() {
    float dt = engine::Time::DeltaTime();
    // The primary pointer's drag turns the camera; a second finger (a pinch) does not.
    m_drag.TrackPrimary();
    if (target && m_drag.IsDown() && engine::Input::TouchCount() <= 1) {
        const engine::Vector2 move = m_drag.DragDelta();
        x += move.x * xSpeed * dt;
        y -= move.y * ySpeed * dt;
        y = ClampAngle(y, yMinLimit, yMaxLimit);
    }
    // With a positive zoomSpeed, a positive wheel value brings the camera closer.
    m_targetDistance += dt * engine::Input::GetAxis("Mouse ScrollWheel") * zoomSpeed * -400;
    m_targetDistance = ClampAngle(m_targetDistance, minDistance, maxDistance);
    // Closes a fifth of the gap per call: from 10 toward 5 it goes to 9, then to 8.2.
    distance = ClampAngle(engine::Mathf::LerpUnclamped(distance, m_targetDistance, 0.2f), minDistance, maxDistance);
    fx = engine::Mathf::LerpUnclamped(fx, x, 0.2f);
    fy = engine::Mathf::LerpUnclamped(fy, y, 0.2f);
    Place();
}

void OrbitCamera::Place() {
    if (!target) return;
    engine::Quaternion rotation = engine::Quat::Euler(fy, fx, 0);
    GetTransform().SetRotation(rotation);
    // The offset lies on the camera's own backward axis, so the rotated camera faces the target.
    // With both angles 0 it stands at the target's z minus distance.
    GetTransform().SetPosition(target->GetTransform().Position() + rotation * engine::Vector3(0, 0, -distance));
}

ENGINE_REGISTER_TYPE(OrbitCamera, void, "OrbitCamera") {
    type.Field("target", &OrbitCamera::target);
    type.Field("distance", &OrbitCamera::distance, engine::FieldRange::Size());
    type.Field("xSpeed", &OrbitCamera::xSpeed);
    type.Field("ySpeed", &OrbitCamera::ySpeed);
    type.Field("yMinLimit", &OrbitCamera::yMinLimit);
    type.Field("yMaxLimit", &OrbitCamera::yMaxLimit);
    type.Field("zoomSpeed", &OrbitCamera::zoomSpeed);
    type.Field("minDistance", &OrbitCamera::minDistance, engine::FieldRange::Size());
    type.Field("maxDistance", &OrbitCamera::maxDistance, engine::FieldRange::Size());
}
