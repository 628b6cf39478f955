#pragma once
// A Catmull-Rom path placed in the scene: control points in the object's local space (content
// "Points", closed unless "Closed" is false), evaluated in world space. Moving the object moves the
// path; the world curve is resampled only when the object's transform has changed.
//
//   {"type": "SplinePath", "Points": [[0, 0, 1], [1, 0, 0], [0, 0, -1], [-1, 0, 0]]}

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/CatmullRomSpline.h"

namespace engine {

class SplinePath : public Component {
  public:
    std::vector<Vector3> Points;
    bool Closed = true;
    int SamplesPerSegment = CatmullRomSpline::DefaultSamplesPerSegment;

    // Replaces the control points (local space), for code that builds a path at run time.
    void SetPoints(const std::vector<Vector3>& localPoints);
    // Takes world positions (for instance of reference objects) as the control points.
    void SetWorldPoints(const std::vector<Vector3>& worldPoints);

    const CatmullRomSpline& World() const;
    float Length() const { return World().Length(); }
    Vector3 EvaluatePosition(double percent) const { return World().EvaluatePosition(percent); }
    Vector3 EvaluateDirection(double percent) const { return World().EvaluateDirection(percent); }
    double Project(const Vector3& worldPoint) const { return World().Project(worldPoint); }

  private:
    mutable CatmullRomSpline m_world;
    mutable std::vector<Vector3> m_scratch;
    mutable uint32_t m_version = 0;
    mutable bool m_dirty = true;
};

}  // namespace engine
