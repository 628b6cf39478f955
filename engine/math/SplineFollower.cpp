/*
 * Keeps one percent along a SplinePath and places the object from it. Start and SetPercent set the
 * percent, Update advances it by a distance, and all of them end in Place, which writes the
 * transform and does nothing without a Spline.
 */
#include "engine/math/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplinePath.h"

namespace engine {

ENGINE_REGISTER_TYPE(SplineFollower, void, "SplineFollower") {
    type.Field("Spline", &SplineFollower::Spline);
    type.Field("FollowSpeed", &SplineFollower::FollowSpeed);
    type.Field("Follow", &SplineFollower::Follow);
    type.Field("FaceDirection", &SplineFollower::FaceDirection);
    type.Field("StartPercent", &SplineFollower::StartPercent);
}

void SplineFollower::Start() {
    SetPercent(StartPercent);
}

void SplineFollower::SetPercent(double percent) {
    // Without a path there is nothing to wrap or clamp against, so the raw value is kept.
    m_percent = Spline ? Spline->World().Normalize(percent) : percent;
    Place();
}

Vector3 SplineFollower::Position() const {
    return Spline ? Spline->EvaluatePosition(m_percent) : GetTransform().Position();
}

void SplineFollower::Update() {
    if (!Follow || !Spline) return;
    m_percent = Spline->World().Travel(m_percent, FollowSpeed * Time::DeltaTime());
    Place();
}

void SplineFollower::Place() {
    if (!Spline) return;
    GetTransform().SetPosition(Spline->EvaluatePosition(m_percent));
    if (FaceDirection) {
        Vector3 dir = Spline->EvaluateDirection(m_percent);
        // EvaluateDirection points towards rising percent, so running backwards reverses it.
        if (FollowSpeed < 0) dir = -dir;
        // LookRotation turns a zero direction into the identity, which would lose the object's
        // current rotation.
        if (dir != Vector3(0)) GetTransform().SetRotation(Quat::LookRotation(dir));
    }
}

}  // namespace engine
