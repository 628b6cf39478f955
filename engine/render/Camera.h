#pragma once
// A perspective camera looking along its object's +z, drawn full screen in order of Depth (lower
// first). The renderer reads its matrices; input and game code turn screen points into rays and
// world points into screen points through it. Camera::Main() is the first enabled camera on an active
// object tagged "MainCamera".
//
// Screen points are pixels from the bottom-left corner, y up; viewport points are the same in
// [0, 1]; the z of a viewport or screen point is the distance in front of the camera in world units.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Camera : public Component {
  public:
    float Depth = 0;
    float FieldOfView = 60;  // vertical, in degrees
    float NearClip = 0.3f;
    float FarClip = 1000;
    engine::Color ClearColor{0.19f, 0.3f, 0.47f, 1};
    unsigned CullingMask = 0xffffffffu;

    // A freed camera leaves no entry in CameraTargets for whatever camera takes its place.
    ~Camera() override;

    static Camera* Main();
    // Every enabled camera on an active object, in the order they were switched on.
    static const std::vector<Camera*>& AllCameras();

    float Aspect() const;
    Matrix4 ViewMatrix() const;
    // Left-handed, depth in [0, 1].
    Matrix4 ProjectionMatrix() const;

    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    Ray ViewportPointToRay(const Vector2& viewportPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half extents of the view at one unit in front of the camera.
    Vector2 HalfExtentsAtUnitDistance() const;
};

}  // namespace engine
