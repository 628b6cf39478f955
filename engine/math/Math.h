#pragma once
// Vector, quaternion and colour helpers shared by the whole engine and the game.
//
// Conventions (see README, "Design"): left-handed, y up, +z forward, +x right. Euler angles are
// degrees applied z, then x, then y (q = qy * qx * qz); reading them back gives values in [0, 360).
// The quaternion algebra itself is handedness-free; only the camera's projection encodes it.

#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// RGBA in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Mathf {

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
// Wraps t into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps an angle in degrees into [0, 360).
inline float WrapAngle(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    if (r >= 360.f) r -= 360.f;
    return r;
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

}  // namespace Mathf

namespace Vec3 {

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};

inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline Vector3 Normalized(const Vector3& v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector3(0);
}
// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
float Angle(const Vector3& a, const Vector3& b);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float dt);
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

}  // namespace Vec3

namespace Quat {

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
// Degrees, applied z then x then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Inverse of Euler, each angle in [0, 360).
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Rotation whose +z looks along forward with +y as close to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace Quat

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float d) const { return origin + direction * d; }
};

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;  // signed: dot(normal, p) + distance == 0 on the plane
    Plane() = default;
    Plane(const Vector3& n, const Vector3& point) : normal(Vec3::Normalized(n)), distance(-glm::dot(normal, point)) {}
    // True and the distance along the ray when the ray meets the plane in front of its origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
