#pragma once
// The outline the needle travels: a closed spline and a follower that runs along it while carving.
// Project puts the follower on the outline point nearest a point of the carving plane, so that a
// new press carries on from where the needle stands.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class SplineFollower;
class SplinePath;
}  // namespace engine

class CandyPath : public engine::Component {
  public:
    engine::SplinePath* Spline = nullptr;
    engine::SplineFollower* Follower = nullptr;
    // Reference objects the outline is rebuilt from by Edit1 (content preparation).
    std::vector<engine::GameObject*> Refs;
    // The carving plane, given by the level.
    engine::Plane Plane;

    bool IsMoveing() const;
    void StartMove();
    void StopMove();
    void Project(const engine::Vector3& point);
    // Rebuilds the outline through the world positions of Refs, closed.
    void Edit1();

    void Awake() override;
};
