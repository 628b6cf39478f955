#pragma once
// A curve of keyframes (time, value, in and out tangents) evaluated by cubic Hermite interpolation
// and held at the first and last key outside them. Game code and tweens read it as a custom ease or
// a value over time; content gives it as a list of keys:
//
//   [[0, 0], [0.5, 1], [1, 0]]                         tangents computed from the neighbours
//   [[0, 0, 0, 2], [1, 1, 0, 0]]                        [time, value, inTangent, outTangent]
//   [{"t": 0, "v": 0, "in": 0, "out": 2}, {"t": 1, "v": 1}]
//   {"Keys": [...]}                                     the same list inside an object

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for an empty curve; the first or last key's value outside the keys.
    float Evaluate(float time) const;

    // Keys stay sorted by time; returns the index of the new key.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    // Sets the tangents of every key from its neighbours' values (the ends get one-sided slopes).
    void SmoothTangents();

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }
    bool Empty() const { return m_keys.empty(); }
    float StartTime() const { return m_keys.empty() ? 0.f : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0.f : m_keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

    // Content form; throws FieldError on a malformed key.
    static AnimationCurve FromJson(const nlohmann::json& v);

private:
    std::vector<Keyframe> m_keys;
};

template <>
struct FieldCodec<AnimationCurve, void> {
    static void Read(const nlohmann::json& v, AnimationCurve& out, FieldReader&) {
        out = AnimationCurve::FromJson(v);
    }
    static void Copy(const AnimationCurve& src, AnimationCurve& dst, const RemapTable&) { dst = src; }
};

}  // namespace engine
