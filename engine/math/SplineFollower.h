#pragma once
// Moves its object along a SplinePath: while Follow is on, FollowSpeed world units a second of game
// time (negative runs backwards), wrapping round a closed path and stopping at the ends of an open
// one. SetPercent jumps at once, for instance to the point nearest something (SplinePath::Project).
// With FaceDirection the object also turns to look along the path.

#include "engine/core/Component.h"

namespace engine {

class SplinePath;

class SplineFollower : public Component {
  public:
    SplinePath* Spline = nullptr;
    float FollowSpeed = 1;
    bool Follow = false;
    bool FaceDirection = false;
    float StartPercent = 0;

    double GetPercent() const { return m_percent; }
    // Moves the object to percent of the path now.
    void SetPercent(double percent);
    Vector3 Position() const;

    void Start() override;
    void Update() override;

  private:
    void Place();
    double m_percent = 0;
};

}  // namespace engine
