/*
 * Implements the longer vector and quaternion helpers and the ray-plane test as functions without
 * state of their own; the velocity SmoothDamp needs from one call to the next is kept by the
 * caller. The functions that build a rotation from directions normalize them first and return the
 * identity for a zero one. Some rest on others: Euler composes AngleAxis turns, and RotateTowards
 * measures with Angle and moves with Slerp.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // Game Programming Gems 4, ch. 1.10: a critically damped spring.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x. For x >= 0 it stays between 0 and 1, so a long frame damps more and does
    // not blow up.
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed. The target is shifted to match, and the real one stays in
    // originalTo for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The two sides agree when the step has reached or passed the target; the result then snaps to
    // it and the velocity becomes 0.
    if ((originalTo - current > 0.f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0.f;
    }
    return output;
}

float Vec3::Angle(const Vector3& a, const Vector3& b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    float d = Mathf::Clamp(glm::dot(a, b) / denom, -1.f, 1.f);
    return std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Vec3::ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    float sq = glm::dot(normal, normal);
    // A near-zero normal defines no plane, so v comes back unchanged. Dividing by sq below lets
    // the normal have other lengths than 1.
    if (sq < 1e-15f) return v;
    return v - normal * (glm::dot(v, normal) / sq);
}

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float dist = glm::length(d);
    // The zero test matters for a negative maxDelta, which would otherwise reach the division with
    // dist 0.
    if (dist <= maxDelta || dist == 0.f) return target;
    return current + d / dist * maxDelta;
}

Vector3 Vec3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                         float maxSpeed, float dt) {
    Vector3 out;
    // Each axis is damped by itself, so maxSpeed bounds the components and not the length of the
    // vector.
    for (int i = 0; i < 3; ++i) out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, maxSpeed, dt);
    return out;
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vec3::Normalized(axis);
    if (glm::dot(n, n) == 0.f) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Quat::Euler(const Vector3& d) {
    return AngleAxis(d.y, Vec3::Up) * AngleAxis(d.x, Vec3::Right) * AngleAxis(d.z, Vec3::Forward);
}

Vector3 Quat::ToEuler(const Quaternion& qIn) {
    // R = Ry * Rx * Rz, so R[1][2] (row 1, column 2) is -sin(x).
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm indexes the column first, so the two are swapped here.
    auto at = [&](int row, int col) { return m[col][row]; };
    float sx = Mathf::Clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Away from x = 90 or -90, cos(x) is a positive factor common to each pair and drops out of
    // atan2. Close to those angles both arguments vanish and only y - z (y + z at -90) can be
    // told, so Euler (90, 50, 20) reads back as about (90, 30, 0).
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: fold the whole yaw into y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.f;
    }
    return {Mathf::WrapAngle(x * Mathf::Rad2Deg), Mathf::WrapAngle(y * Mathf::Rad2Deg),
            Mathf::WrapAngle(z * Mathf::Rad2Deg)};
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
    if (glm::dot(a, a) == 0.f || glm::dot(b, b) == 0.f) return Identity();
    return glm::rotation(a, b);
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec3::Normalized(forward);
    if (glm::dot(f, f) == 0.f) return Identity();
    Vector3 r = glm::cross(up, f);
    // With up parallel to f the cross product vanishes. An axis far from parallel to f has to
    // replace it, hence the test on f.x.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3::Right : Vec3::Forward, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the rotated x, y and z axes
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; moving b to a's side makes the blend take the shorter arc.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    // Angles below about 0.16 degrees count as 0, which lets RotateTowards land exactly on its
    // target.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.f) return to;
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = glm::dot(ray.direction, normal);
    // Solves dot(normal, origin + t * direction) + distance = 0. From (0, 5, 0) straight down onto
    // y = 0, ndot is -5 and vdot -1, so enter is 5, counted in lengths of direction. A plane
    // behind the origin gives a negative enter and false.
    float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-12f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0;
}

}  // namespace engine
