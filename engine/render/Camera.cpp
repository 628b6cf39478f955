/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen coordinates.
 * OnEnable and OnDisable maintain the list that Main and AllCameras read. The conversions share
 * HalfExtentsAtUnitDistance and the screen's current size, and the screen-point methods only scale
 * x and y before or after the viewport ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/Screen.h"

namespace engine {

ENGINE_REGISTER_TYPE(Camera, void, "Camera") {
    type.Field("Depth", &Camera::Depth);
    type.Field("FieldOfView", &Camera::FieldOfView);
    type.Field("NearClip", &Camera::NearClip, FieldRange::Size());
    type.Field("FarClip", &Camera::FarClip, FieldRange::Size());
    type.Field("ClearColor", &Camera::ClearColor);
    type.Field("CullingMask", &Camera::CullingMask);
}

namespace {
// Built on first use, so it is ready whenever the first camera is enabled. The reserve spares the
// first 16 cameras a reallocation.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras = [] {
        std::vector<Camera*> v;
        v.reserve(16);
        return v;
    }();
    return cameras;
}
}  // namespace

Camera::~Camera() {
    CameraTargets::Forget(*this);
}

// This is the live list, not a copy: enabling or disabling a camera while looping over it
// invalidates the loop's iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return Registry();
}

// With several candidates the one enabled earliest wins, whatever its Depth. Callers must handle
// null.
Camera* Camera::Main() {
    for (Camera* c : Registry())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->GetGameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

float Camera::Aspect() const {
    return float(Screen::Width()) / float(Screen::Height());
}

// With a FieldOfView of 60 the half height is tan(30°) = 0.577, and at an aspect of 16:9 the half
// width is 1.026.
Vector2 Camera::HalfExtentsAtUnitDistance() const {
    float halfHeight = std::tan(FieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose without scale: a scaled parent must not distort the view.
    const Transform& t = GetTransform();
    Matrix4 pose = glm::translate(Matrix4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

// NearClip must be above zero and differ from FarClip, or the matrix divides by zero or loses its
// depth range.
Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_ZO(FieldOfView * Mathf::Deg2Rad, Aspect(), NearClip, FarClip);
}

Ray Camera::ViewportPointToRay(const Vector2& viewportPoint) const {
    Vector2 half = HalfExtentsAtUnitDistance();
    // Maps [0, 1] to [-1, 1] across the view, so (0.5, 0.5) gives (0, 0, 1), straight ahead.
    Vector3 local((viewportPoint.x * 2 - 1) * half.x, (viewportPoint.y * 2 - 1) * half.y, 1);
    const Transform& t = GetTransform();
    Quaternion rot = t.Rotation();
    Ray ray;
    // Starts on the near plane, as the drawn picture does.
    ray.origin = t.Position() + rot * (local * NearClip);
    // Normalized only here: the origin above needs local.z to be 1, so that scaling by NearClip
    // lands exactly on the near plane.
    ray.direction = Vec3::Normalized(rot * local);
    return ray;
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return ViewportPointToRay(
        {screenPoint.x / float(Screen::Width()), screenPoint.y / float(Screen::Height())});
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 local = Vector3(ViewMatrix() * Vector4(world, 1));
    Vector2 half = HalfExtentsAtUnitDistance();
    // A point in the camera's plane has no screen position; keep it finite.
    float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    // With half.x = 1, a point at local x = 2, z = 4 gives (2 / 4 + 1) * 0.5 = 0.75. Behind the
    // camera z is negative and x and y come out mirrored, so callers should check the returned z,
    // which is the unadjusted distance.
    return {(local.x / (z * half.x) + 1) * 0.5f, (local.y / (z * half.y) + 1) * 0.5f, local.z};
}

// Undoes WorldToViewportPoint: x = 0.75 at z = 4 with half.x = 1 gives 0.5 * 4 = 2. At z = 0 every
// point collapses to the camera's position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 half = HalfExtentsAtUnitDistance();
    Vector3 local((viewport.x * 2 - 1) * half.x * viewport.z, (viewport.y * 2 - 1) * half.y * viewport.z,
                  viewport.z);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * float(Screen::Width()), v.y * float(Screen::Height()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / float(Screen::Width()), screen.y / float(Screen::Height()), screen.z});
}

}  // namespace engine
