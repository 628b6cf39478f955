// Camera queries: rays through screen points, world/viewport round trips, the matrices the renderer
// uses, and which camera is the main one.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Starts each test with one enabled camera on an object tagged MainCamera. The screen size is
// global and one test changes it, so it is reset on both sides; the fixed pixel positions in the
// tests, such as (540, 960) for the centre, count on 1080 x 1920.
class CameraQueries : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::ResetSize();
        GameObject* go = engine->CreateGameObject("Cam");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Screen::ResetSize();
    }
    void ExpectNear(const Vector3& a, const Vector3& b, float eps, const std::string& what = "") {
        EXPECT_NEAR(a.x, b.x, eps) << what;
        EXPECT_NEAR(a.y, b.y, eps) << what;
        EXPECT_NEAR(a.z, b.z, eps) << what;
    }
    Camera* cam = nullptr;
};

TEST_F(CameraQueries, RayThroughTheScreenCentreGoesAlongForward) {
    const Vector3 poses[] = {{0, 0, 0}, {30, 0, 0}, {20, 135, 0}, {0, 270, 10}};
    for (const Vector3& euler : poses) {
        cam->GetTransform().SetPositionAndRotation({1, 2, 3}, Quat::Euler(euler));
        Ray r = cam->ScreenPointToRay({540, 960});
        // Rays start on the near plane, not at the camera's position, so the expected origin lies
        // NearClip further along forward.
        ExpectNear(r.direction, cam->GetTransform().Forward(), 1e-5f, "direction");
        ExpectNear(r.origin, Vector3(1, 2, 3) + cam->GetTransform().Forward() * cam->NearClip, 1e-4f,
                   "origin");
    }
}

TEST_F(CameraQueries, TopOfAPortraitScreenIsHalfTheVerticalFieldOfViewUp) {
    cam->FieldOfView = 60;
    Ray top = cam->ScreenPointToRay({540, 1920});  // y up: the top edge
    // The field of view spans the full height, so the top edge is 60 / 2 = 30 degrees from
    // forward.
    EXPECT_NEAR(Vec3::Angle(top.direction, Vec3::Forward), 30, 1e-3);
    EXPECT_GT(top.direction.y, 0);
    Ray right = cam->ScreenPointToRay({1080, 960});
    // The width scales the tangent, not the angle: tan(30) * 1080 / 1920 is about 0.325, which
    // gives about 18 degrees; scaling the angle itself would give 16.9.
    float halfWidth = std::atan(std::tan(30 * Mathf::Deg2Rad) * 1080.f / 1920.f) * Mathf::Rad2Deg;
    EXPECT_NEAR(Vec3::Angle(right.direction, Vec3::Forward), halfWidth, 1e-3);
    EXPECT_GT(right.direction.x, 0) << "left-handed: screen right is +x when looking along +z";
}

TEST_F(CameraQueries, WorldViewportAndScreenRoundTrip) {
    cam->GetTransform().SetPositionAndRotation({0, 5, -10}, Quat::Euler(25, 40, 0));
    for (Vector2 size : {Vector2(1080, 1920), Vector2(1920, 1080)}) {
        Screen::SetSize(int(size.x), int(size.y));
        const Vector3 points[] = {{0, 0, 0}, {3, -1, 4}, {-2, 6, 1}};
        for (const Vector3& p : points) {
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p, 1e-3f, "viewport");
            Vector3 s = cam->WorldToScreenPoint(p);
            EXPECT_NEAR(s.x, v.x * size.x, 1e-2);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, "screen");
            // A viewport point's z is the distance along forward, not the straight-line distance
            // to the camera. ViewportToWorldPoint needs that depth to find the point again.
            EXPECT_NEAR(v.z, glm::dot(p - cam->GetTransform().Position(), cam->GetTransform().Forward()),
                        1e-4);
        }
    }
    cam->GetTransform().SetPositionAndRotation({0, 0, 0}, Quat::Identity());
    ExpectNear(cam->WorldToViewportPoint({0, 0, 7}), {0.5f, 0.5f, 7}, 1e-6f, "straight ahead");
}

TEST_F(CameraQueries, ProjectionAgreesWithViewportPoints) {
    cam->GetTransform().SetPositionAndRotation({2, 1, -4}, Quat::Euler(10, -20, 0));
    Vector3 p(1, 2, 5);
    Vector4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * Vector4(p, 1);
    // Dividing by w gives x and y from -1 to 1, and half of that plus 0.5 is the viewport's 0 to
    // 1. Depth is different: the projection already puts it between 0 and 1.
    Vector3 ndc = Vector3(clip) / clip.w;
    Vector3 v = cam->WorldToViewportPoint(p);
    EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4);
    EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4);
    EXPECT_GT(ndc.z, 0);
    EXPECT_LT(ndc.z, 1);
}

TEST_F(CameraQueries, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::Main(), cam);
    GameObject* other = engine->CreateGameObject("Other");
    other->SetTag("MainCamera");
    Camera* second = other->AddComponent<Camera>();
    GameObject* untagged = engine->CreateGameObject("Ui");
    untagged->AddComponent<Camera>();
    // Neither a later tagged camera nor an untagged one takes over while the first is enabled.
    EXPECT_EQ(Camera::Main(), cam);

    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // Only the untagged camera is still usable here, and the answer is null: there is no falling
    // back to it.
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    cam->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), cam);
    // The step lets the destruction take effect before the check. `cam` must not be used after it.
    engine->Destroy(cam->GetGameObject().GetComponent<Camera>());
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
