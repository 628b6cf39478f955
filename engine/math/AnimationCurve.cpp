/*
 * Stores keys sorted by time and evaluates the segment around a given time as a cubic. The
 * constructor and AddKey keep the order that Evaluate's binary search relies on. FromJson parses
 * the keys, then fills in tangents for those that named none, using a smoothed copy of the curve.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given. Two such keys between others form
    // a step: the curve approaches the first one's value and continues from the second's.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get slope 0 instead of a division by zero. With both inner tangents equal to the
    // slope the cubic becomes a straight line: from (0, 0) to (2, 4) the slope is 2, and time 1
    // gives 0.5 + 2 - 0.5 = 2.
    float slope = t1 == t0 ? 0.f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents at both ends make the curve start and stop gently: from (0, 0) to (1, 1), time
    // 0.25 gives about 0.156.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // Finds the first key later than time. The end checks above leave times strictly inside the
    // curve, so both this key and the one before it exist.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    float s = (time - k0.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Hermite basis; tangents are slopes per unit of time, so they scale with the segment's span.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The new key goes after existing keys of the same time, as in the constructor's ordering. The
    // index is taken before the insert, which invalidates the iterator.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const auto index = it - m_keys.begin();
    m_keys.insert(it, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    // The key is flat on both sides until SmoothTangents is called, which overwrites the tangents
    // of the other keys too.
    return AddKey(Keyframe{time, value, 0, 0});
}

void AnimationCurve::SmoothTangents() {
    const size_t n = m_keys.size();
    if (n < 2) {
        for (auto& k : m_keys) k.inTangent = k.outTangent = 0;
        return;
    }
    auto slope = [&](size_t a, size_t b) {
        float dt = m_keys[b].time - m_keys[a].time;
        return dt <= 0 ? 0.f : (m_keys[b].value - m_keys[a].value) / dt;
    };
    for (size_t i = 0; i < n; ++i) {
        // Inner keys take the slope between their two neighbours, ignoring their own value. For
        // (0, 0), (0.5, 1), (1, 0) the tangents are 2, 0 and -2.
        float m = i == 0 ? slope(0, 1) : i == n - 1 ? slope(n - 2, n - 1) : slope(i - 1, i + 1);
        m_keys[i].inTangent = m_keys[i].outTangent = m;
    }
}

namespace {

float NumberAt(const nlohmann::json& v, const char* what) {
    if (!v.is_number())
        throw FieldError(std::string("a curve key's ") + what + " must be a number, got " + JsonTypeName(v));
    return v.get<float>();
}

// Returns false when the key named no tangents, so that they are computed afterwards.
bool ReadKey(const nlohmann::json& v, Keyframe& key) {
    if (v.is_array()) {
        if (v.size() != 2 && v.size() != 4)
            FieldTypeError("a curve key [time, value] or [time, value, in, out]", v);
        key.time = NumberAt(v[0], "time");
        key.value = NumberAt(v[1], "value");
        if (v.size() == 2) return false;
        key.inTangent = NumberAt(v[2], "in tangent");
        key.outTangent = NumberAt(v[3], "out tangent");
        return true;
    }
    if (!v.is_object()) FieldTypeError("a curve key", v);
    auto find = [&](const char* shortName, const char* longName) -> const nlohmann::json* {
        if (v.contains(shortName)) return &v[shortName];
        if (v.contains(longName)) return &v[longName];
        return nullptr;
    };
    // Unknown names are rejected, so a misspelt tangent raises an error instead of being silently
    // replaced by a computed one.
    for (auto it = v.begin(); it != v.end(); ++it) {
        static const char* known[] = {"t", "time", "v", "value", "in", "inTangent", "out", "outTangent"};
        if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known))
            throw FieldError("a curve key has no field \"" + it.key() + "\"");
    }
    const nlohmann::json* t = find("t", "time");
    const nlohmann::json* val = find("v", "value");
    if (!t || !val) throw FieldError("a curve key needs a time and a value");
    key.time = NumberAt(*t, "time");
    key.value = NumberAt(*val, "value");
    const nlohmann::json* in = find("in", "inTangent");
    const nlohmann::json* out = find("out", "outTangent");
    if (!in && !out) return false;
    // Naming one tangent makes the key explicit, and the other becomes 0 rather than being
    // computed.
    key.inTangent = in ? NumberAt(*in, "in tangent") : 0.f;
    key.outTangent = out ? NumberAt(*out, "out tangent") : 0.f;
    return true;
}

}  // namespace

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& v) {
    const nlohmann::json* keys = &v;
    if (v.is_object()) {
        if (!v.contains("Keys") || v.size() != 1)
            throw FieldError("a curve object holds exactly one field, \"Keys\"");
        keys = &v["Keys"];
    }
    if (!keys->is_array()) FieldTypeError("a curve: a list of keys", *keys);
    std::vector<Keyframe> list(keys->size());
    std::vector<bool> explicitTangents(keys->size());
    for (size_t i = 0; i < keys->size(); ++i) explicitTangents[i] = ReadKey((*keys)[i], list[i]);
    // Checked before the curve is built, because the constructor would sort the keys and they
    // would no longer line up with explicitTangents. Equal times are accepted.
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].time < list[i - 1].time) throw FieldError("curve keys must be in time order");
    AnimationCurve curve(list);
    AnimationCurve smooth = curve;
    smooth.SmoothTangents();
    // Both curves hold the same times and values, so copying a whole key changes only its
    // tangents.
    for (size_t i = 0; i < list.size(); ++i)
        if (!explicitTangents[i]) curve.m_keys[i] = smooth.m_keys[i];
    return curve;
}

}  // namespace engine
