#pragma once
// A Catmull-Rom curve through control points, closed (the last point joins the first) or open (the
// ends get mirrored control points, so the curve leaves and arrives along its end segments).
//
// Positions along it are addressed by percent, 0 to 1 of its arc length, so that a follower moving
// a fixed percent per second moves at a fixed speed. The curve is sampled once when the points are
// set; evaluating and projecting afterwards allocate nothing. On a closed curve percents wrap (1 is
// the start again, -0.25 is 0.75); on an open one they clamp.

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class CatmullRomSpline {
  public:
    static constexpr int DefaultSamplesPerSegment = 16;

    // The point at t in [0, 1] of the segment from p1 to p2.
    static Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
    // Samples an open curve through waypoints, samplesPerSegment points a segment and the last
    // waypoint, into out (cleared first). Fewer than two waypoints are copied as they are.
    static void SampleOpen(std::span<const Vector3> waypoints, int samplesPerSegment,
                           std::vector<Vector3>& out);

    CatmullRomSpline() = default;
    CatmullRomSpline(std::span<const Vector3> points, bool closed,
                     int samplesPerSegment = DefaultSamplesPerSegment) {
        SetPoints(points, closed, samplesPerSegment);
    }

    // A closed curve whose last point repeats the first drops the repeat: it would be a segment of
    // no length. Reuses the storage of earlier points of the same count.
    void SetPoints(std::span<const Vector3> points, bool closed,
                   int samplesPerSegment = DefaultSamplesPerSegment);

    const std::vector<Vector3>& Points() const { return m_points; }
    bool IsClosed() const { return m_closed; }
    float Length() const { return m_lengths.empty() ? 0.f : m_lengths.back(); }

    // Wraps (closed) or clamps (open) a percent into [0, 1].
    double Normalize(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    // The unit direction of travel at percent (zero on a curve of no length).
    Vector3 EvaluateDirection(double percent) const;
    // The percent of the curve's point nearest to p.
    double Project(const Vector3& p) const;
    // The percent reached after travelling distance (negative: backwards) from percent.
    double Travel(double percent, float distance) const;

  private:
    int SegmentCount() const;
    const Vector3& Control(int i) const;
    // The curve at parameter u in [0, SegmentCount()].
    Vector3 AtParameter(double u) const;
    double ParameterAt(double percent) const;

    std::vector<Vector3> m_points;
    std::vector<Vector3> m_samples;  // samplesPerSegment per segment, plus the end point
    std::vector<float> m_lengths;    // arc length from the start to each sample
    bool m_closed = true;
    int m_samplesPerSegment = DefaultSamplesPerSegment;
};

}  // namespace engine
