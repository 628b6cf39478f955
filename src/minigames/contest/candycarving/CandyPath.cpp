/*
 * Switches a spline follower on and off and puts it at the spot on the spline that matches a given
 * point. Calls do nothing while the spline or follower they need is missing.
 */
#include "minigames/contest/candycarving/CandyPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplineFollower.h"
#include "engine/math/SplinePath.h"

ENGINE_REGISTER_TYPE(CandyPath, void, "CandyPath") {
    type.Field("Spline", &CandyPath::Spline);
    type.Field("Follower", &CandyPath::Follower);
    type.Field("Refs", &CandyPath::Refs);
    type.Operation("Edit1", &CandyPath::Edit1);
}

void CandyPath::Awake() {
    if (!Spline) Spline = GetComponent<engine::SplinePath>();
    if (!Follower) Follower = GetComponentInChildren<engine::SplineFollower>();
}

bool CandyPath::IsMoveing() const {
    return Follower && Follower->Follow;
}

void CandyPath::StartMove() {
    if (Follower) Follower->Follow = true;
}

void CandyPath::StopMove() {
    if (Follower) Follower->Follow = false;
}

void CandyPath::Project(const engine::Vector3& point) {
    if (!Spline || !Follower) return;
    // Drops the point onto the plane along its normal, which must have unit length. Normal (0,1,0)
    // with distance -2 takes (3,5,1) to (3,2,1).
    const engine::Vector3 onPlane = point - Plane.normal * (glm::dot(Plane.normal, point) + Plane.distance);
    Follower->SetPercent(Spline->Project(onPlane));
}

void CandyPath::Edit1() {
    if (!Spline) return;
    std::vector<engine::Vector3> points;
    for (engine::GameObject* ref : Refs)
        if (ref) points.push_back(ref->GetTransform().Position());
    if (points.empty()) return;
    // Ends the list where it began: refs A, B, C give A, B, C, A.
    points.push_back(points.front());
    Spline->Closed = true;
    Spline->SetWorldPoints(points);
}
