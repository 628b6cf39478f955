/*
 * Builds a table of samples and running chord lengths when the points are set, and uses it to
 * address the curve by distance. A percent is normalized, scaled to a distance, looked up in
 * m_lengths to give a parameter u (whole part the segment, fraction the place in it) and evaluated
 * on the cubic itself, not on the chords. m_samples and m_lengths run in parallel and must be
 * rebuilt together whenever the points, m_closed or m_samplesPerSegment change. SampleOpen uses
 * none of that state.
 */
#include "engine/math/CatmullRomSpline.h"

#include <algorithm>
#include <limits>

namespace engine {

// At t = 0 the terms reduce to p1 and at t = 1 to p2, so neighbouring segments meet; p0 and p3
// only shape the bend between them.
Vector3 CatmullRomSpline::Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

void CatmullRomSpline::SampleOpen(std::span<const Vector3> w, int samplesPerSegment,
                                  std::vector<Vector3>& out) {
    out.clear();
    const size_t n = w.size();
    if (n < 2) {
        out.assign(w.begin(), w.end());
        return;
    }
    samplesPerSegment = std::max(1, samplesPerSegment);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Mirrors the inner neighbour through the end: waypoints at 0 and 1 give c0 = -1.
        const Vector3 c0 = i == 0 ? 2.f * w[0] - w[1] : w[i - 1];
        const Vector3 c3 = i + 2 < n ? w[i + 2] : 2.f * w[n - 1] - w[n - 2];
        // j stops short of t = 1, which the next segment adds as its t = 0: three waypoints at 4
        // samples give 2 * 4 + 1 = 9 points.
        for (int j = 0; j < samplesPerSegment; ++j)
            out.push_back(Point(c0, w[i], w[i + 1], c3, float(j) / float(samplesPerSegment)));
    }
    out.push_back(w.back());
}

void CatmullRomSpline::SetPoints(std::span<const Vector3> points, bool closed, int samplesPerSegment) {
    m_points.assign(points.begin(), points.end());
    if (closed && m_points.size() > 2 && Vec3::Distance(m_points.front(), m_points.back()) < 1e-6f)
        m_points.pop_back();
    m_closed = closed;
    m_samplesPerSegment = std::max(1, samplesPerSegment);
    m_samples.clear();
    m_lengths.clear();
    const int segments = SegmentCount();
    if (segments == 0) {
        if (!m_points.empty()) {
            m_samples.push_back(m_points.front());
            m_lengths.push_back(0);
        }
        return;
    }
    const int count = segments * m_samplesPerSegment;
    // Inclusive, so the end gets a sample too: 4 closed points at 16 give 65, the last back on the
    // first point.
    for (int i = 0; i <= count; ++i) m_samples.push_back(AtParameter(double(i) / m_samplesPerSegment));
    float total = 0;
    for (size_t i = 0; i < m_samples.size(); ++i) {
        if (i > 0) total += Vec3::Distance(m_samples[i - 1], m_samples[i]);
        m_lengths.push_back(total);
    }
}

int CatmullRomSpline::SegmentCount() const {
    const int n = int(m_points.size());
    if (n < 2) return 0;
    return m_closed ? n : n - 1;
}

const Vector3& CatmullRomSpline::Control(int i) const {
    const int n = int(m_points.size());
    // C++ remainders keep the sign, so -1 % 4 is -1; adding n and reducing again gives 3, the last
    // point.
    return m_points[size_t(((i % n) + n) % n)];
}

Vector3 CatmullRomSpline::AtParameter(double u) const {
    const int segments = SegmentCount();
    // Needs at least one segment. A u equal to the segment count falls in the last segment with t
    // = 1, the curve's end.
    int seg = std::clamp(int(u), 0, segments - 1);
    const float t = float(std::clamp(u - seg, 0.0, 1.0));
    if (m_closed) return Point(Control(seg - 1), Control(seg), Control(seg + 1), Control(seg + 2), t);
    const int n = int(m_points.size());
    const Vector3& p1 = m_points[size_t(seg)];
    const Vector3& p2 = m_points[size_t(seg + 1)];
    const Vector3 p0 = seg == 0 ? 2.f * p1 - p2 : m_points[size_t(seg - 1)];
    const Vector3 p3 = seg + 2 < n ? m_points[size_t(seg + 2)] : 2.f * p2 - p1;
    return Point(p0, p1, p2, p3, t);
}

double CatmullRomSpline::Normalize(double percent) const {
    if (!m_closed) return std::clamp(percent, 0.0, 1.0);
    double r = percent - std::floor(percent);
    // A tiny negative percent such as -1e-20 rounds to exactly 1 here, so it is folded to the
    // start.
    return r >= 1.0 ? 0.0 : r;
}

double CatmullRomSpline::ParameterAt(double percent) const {
    const float total = Length();
    if (total <= 0 || m_samples.size() < 2) return 0;
    const float d = float(Normalize(percent)) * total;
    // Finds the first sample beyond d, so d lies between samples i - 1 and i. With lengths 0, 1, 3
    // and d = 2, i is 2 and f is 0.5, which is 1.5 samples along.
    size_t i = size_t(std::upper_bound(m_lengths.begin(), m_lengths.end(), d) - m_lengths.begin());
    if (i >= m_lengths.size()) return double(m_samples.size() - 1) / m_samplesPerSegment;
    if (i == 0) return 0;
    const float seg = m_lengths[i] - m_lengths[i - 1];
    const double f = seg > 0 ? (d - m_lengths[i - 1]) / seg : 0.0;
    return (double(i - 1) + f) / m_samplesPerSegment;
}

Vector3 CatmullRomSpline::EvaluatePosition(double percent) const {
    if (m_samples.empty()) return Vector3(0);
    if (m_samples.size() < 2) return m_samples.front();
    // A closed curve's percent 1 is its start: the wrap gives exactly the first point.
    return AtParameter(ParameterAt(percent));
}

Vector3 CatmullRomSpline::EvaluateDirection(double percent) const {
    if (Length() <= 0) return Vector3(0);
    // Takes the difference of two points half an average sample spacing to either side; at an open
    // end the clamp makes it one-sided.
    const double step = 0.5 / double(m_samples.size());
    double a = percent - step, b = percent + step;
    if (!m_closed) {
        a = std::max(0.0, a);
        b = std::min(1.0, b);
    }
    return Vec3::Normalized(EvaluatePosition(b) - EvaluatePosition(a));
}

double CatmullRomSpline::Project(const Vector3& p) const {
    if (m_samples.size() < 2 || Length() <= 0) return 0;
    float best = std::numeric_limits<float>::max();
    double bestDistance = 0;
    // Measures against the chords between samples, so the result is as fine as the sampling; on a
    // tie the earlier chord wins.
    for (size_t i = 0; i + 1 < m_samples.size(); ++i) {
        const Vector3 a = m_samples[i], ab = m_samples[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0 ? Mathf::Clamp01(glm::dot(p - a, ab) / len2) : 0.f;
        const Vector3 q = a + ab * t;
        const float d2 = glm::dot(p - q, p - q);
        if (d2 < best) {
            best = d2;
            bestDistance = m_lengths[i] + (m_lengths[i + 1] - m_lengths[i]) * t;
        }
    }
    return Normalize(bestDistance / Length());
}

double CatmullRomSpline::Travel(double percent, float distance) const {
    const float total = Length();
    if (total <= 0) return Normalize(percent);
    // On a length of 10, going 2 on from 0.9 gives 1.1, which becomes 0.1 closed and 1 open.
    return Normalize(percent + double(distance) / total);
}

}  // namespace engine
