/*
 * Reads animation clips from JSON and writes their values onto a hierarchy of transforms. Parse
 * checks the content and builds tracks, each with key times, matching values and a component mask,
 * plus events sorted by time. Bind then resolves each track's path under a root into a ClipBinding
 * held by the caller, so the clip itself stays unchanged by playback. Apply evaluates each track
 * at a clip-local time and writes to the bound targets, so Bind must have filled the binding from
 * the same clip first.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The number of letters in axes gives the full mask, and a letter's place gives its bit, so their
// order must match the vector's components.
struct PropertyName {
    const char* name;
    TrackProperty property;
    const char* axes;  // suffix letters, in component order
};
constexpr PropertyName kProperties[] = {
    {"localPosition", TrackProperty::LocalPosition, "xyz"},
    {"localEulerAngles", TrackProperty::LocalEulerAngles, "xyz"},
    {"localScale", TrackProperty::LocalScale, "xyz"},
    {"color", TrackProperty::Color, "rgba"},
    {"active", TrackProperty::Active, ""},
};

// "localPosition" gives mask 0b111, "localPosition.y" gives 0b010 and "color.a" gives 0b1000.
// "active" has no letters, so its mask is 0 and an axis on it fails.
void ParseProperty(const std::string& text, AnimationTrack& track, const AnimationJson& at) {
    std::string base = text, axis;
    if (auto dot = text.find('.'); dot != std::string::npos) {
        base = text.substr(0, dot);
        axis = text.substr(dot + 1);
    }
    for (const PropertyName& p : kProperties) {
        if (base != p.name) continue;
        track.property = p.property;
        std::string axes = p.axes;
        track.mask = uint8_t((1u << axes.size()) - 1);
        if (axis.empty()) return;
        auto i = axes.find(axis);
        if (axis.size() != 1 || i == std::string::npos)
            at.Fail("\"" + text + "\" names no component of " + base);
        track.mask = uint8_t(1u << i);
        return;
    }
    at.Fail("unknown property \"" + text +
            "\" (localPosition, localEulerAngles, localScale, color, active, optionally with an axis)");
}

Vector4 ParseKeyValue(const nlohmann::json& v, const AnimationTrack& track, const AnimationJson& at) {
    // Comes before the mask test, because the mask of 0 would otherwise pass for a single
    // component.
    if (track.property == TrackProperty::Active) {
        if (!v.is_boolean()) at.Fail("expected true or false, got " + JsonTypeName(v));
        return Vector4(v.get<bool>() ? 1.f : 0.f);
    }
    // Full masks are 0x7 for the xyz properties and 0xF for a colour; what remains here has
    // exactly one bit set.
    bool single = track.mask != 0x7 && track.mask != 0xF;
    if (single) {
        if (!v.is_number()) at.Fail("expected a number for one component, got " + JsonTypeName(v));
        // One number fills all four components, so Apply can read whichever one the mask names.
        return Vector4(v.get<float>());
    }
    if (track.property == TrackProperty::Color) {
        Color c;
        if (!ReadColor(v, c))
            at.Fail("expected a colour ([r, g, b, a] or \"#rrggbb\"), got " + JsonTypeName(v));
        return Vector4(c.r, c.g, c.b, c.a);
    }
    if (!v.is_array() || v.size() != 3) at.Fail("expected [x, y, z], got " + JsonTypeName(v));
    Vector4 out(0);
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number()) at.At(size_t(i)).Fail("expected a number, got " + JsonTypeName(v[i]));
        out[i] = v[i].get<float>();
    }
    return out;
}

AnimationTrack ParseTrack(const nlohmann::json& v, const AnimationJson& at) {
    at.RequireObject(v, "a track");
    at.OnlyKeys(v, {"path", "property", "keys"});
    AnimationTrack track;
    track.path = at.String(v, "path", false);
    // The property must be read before the keys, since its kind and mask decide what form each
    // value takes.
    ParseProperty(at.String(v, "property", true), track, at.At("property"));
    const nlohmann::json* keys = at.Array(v, "keys");
    // Evaluate and Parse take the first or last key without checking, so an empty track must not
    // get through. The code below counts on Fail not returning, as keys may be null here.
    if (!keys || keys->empty()) at.Fail("a track needs at least one key in \"keys\"");
    AnimationJson keysAt = at.At("keys");
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& key = (*keys)[i];
        AnimationJson keyAt = keysAt.At(i);
        keyAt.RequireObject(key, "a key {\"time\": t, \"value\": v}");
        keyAt.OnlyKeys(key, {"time", "value"});
        if (!key.contains("time")) keyAt.Fail("a key needs a \"time\"");
        if (!key.contains("value")) keyAt.Fail("a key needs a \"value\"");
        float t = keyAt.Number(key, "time", 0);
        // Evaluate's binary search needs ordered times. Equal times are allowed and make a step.
        if (!track.times.empty() && t < track.times.back()) keyAt.Fail("time", "keys must be in time order");
        track.times.push_back(t);
        track.values.push_back(ParseKeyValue(key["value"], track, keyAt.At("value")));
    }
    return track;
}

AnimationEvent ParseEvent(const nlohmann::json& v, const AnimationJson& at) {
    at.RequireObject(v, "an event");
    at.OnlyKeys(v, {"time", "function", "int", "float", "string"});
    AnimationEvent e;
    if (!v.contains("time")) at.Fail("an event needs a \"time\"");
    e.time = at.Number(v, "time", 0);
    e.function = at.String(v, "function", true);
    if (e.function.empty()) at.Fail("function", "an event needs an operation name");
    // An event carries a single argument, so "int" together with "string" counts 2 and fails. With
    // none of the three, arg keeps its default.
    int args = int(v.contains("int")) + int(v.contains("float")) + int(v.contains("string"));
    if (args > 1) at.Fail("an event takes at most one of \"int\", \"float\" and \"string\"");
    if (v.contains("int")) e.arg = OpArg::Int(at.Integer(v, "int", 0));
    if (v.contains("float")) e.arg = OpArg::Float(at.Number(v, "float", 0));
    if (v.contains("string")) e.arg = OpArg::String(at.String(v, "string", true));
    return e;
}

}  // namespace

AnimationClip AnimationClip::Parse(const nlohmann::json& v, const AnimationJson& at,
                                   std::string fallbackName) {
    at.RequireObject(v, "a clip");
    at.OnlyKeys(v, {"name", "length", "loop", "tracks", "events"});
    AnimationClip clip;
    clip.name = at.String(v, "name", false);
    if (clip.name.empty()) clip.name = std::move(fallbackName);
    clip.loop = at.Bool(v, "loop", false);
    if (const nlohmann::json* tracks = at.Array(v, "tracks"))
        for (size_t i = 0; i < tracks->size(); ++i)
            clip.tracks.push_back(ParseTrack((*tracks)[i], at.At("tracks").At(i)));
    if (const nlohmann::json* events = at.Array(v, "events"))
        for (size_t i = 0; i < events->size(); ++i)
            clip.events.push_back(ParseEvent((*events)[i], at.At("events").At(i)));
    // Stable, so events at the same time keep the order they have in the content.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    // Without a length the clip ends at its last key or event.
    float last = 0;
    // Keys are in time order, so the last one is the track's latest. With keys up to 0.8 s and an
    // event at 1.2 s, the default length is 1.2.
    for (auto& t : clip.tracks) last = std::max(last, t.times.back());
    for (auto& e : clip.events) last = std::max(last, e.time);
    clip.length = at.Number(v, "length", last);
    if (!std::isfinite(clip.length) || clip.length < 0)
        at.Fail("length", "the length must be 0 or more seconds");
    // Done once the length is known. An event exactly at 0 or at the end is accepted; keys may lie
    // past a shorter given length.
    for (size_t i = 0; i < clip.events.size(); ++i)
        if (clip.events[i].time < 0 || clip.events[i].time > clip.length)
            at.At("events").Fail("an event time lies outside the clip (0 to " + std::to_string(clip.length) +
                                 " s)");
    return clip;
}

// Holds the first value before the first key and the last value after the last one. Between keys
// each component is blended linearly, so Euler angles from 350 to 10 pass through 180 halfway and
// do not take the short way round.
Vector4 AnimationTrack::Evaluate(float time) const {
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // Finds the first key later than time. With keys at 0, 1, 1 and 2, a time of 1 gives hi 3 and
    // lo 2, so the second key at 1 takes effect.
    size_t hi = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    // On and off cannot be blended, so the earlier key holds until the next one is reached.
    if (property == TrackProperty::Active) return values[lo];
    float span = times[hi] - times[lo];
    float u = span > 0 ? (time - times[lo]) / span : 1.f;
    return values[lo] + (values[hi] - values[lo]) * u;
}

// Fills one target per track, in track order, as Apply pairs them by index. The stored generation
// lets the caller tell when the pointers need looking up again.
void AnimationClip::Bind(Transform& root, ClipBinding& binding, uint64_t generation) const {
    binding.clip = this;
    binding.generation = generation;
    binding.targets.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
        Transform* t = tracks[i].path.empty() ? &root : root.Find(tracks[i].path);
        binding.targets[i].transform = t;
        // Only colour tracks need a renderer; for the others it stays null.
        binding.targets[i].renderer = t && tracks[i].property == TrackProperty::Color
                                          ? t->GetGameObject().GetComponent<Renderer>()
                                          : nullptr;
    }
}

namespace {

// With mask 0b010, a current (1, 2, 3) and a value of 5 give (1, 5, 3).
Vector3 Masked(const Vector3& current, const Vector4& value, uint8_t mask) {
    Vector3 out = current;
    for (int i = 0; i < 3; ++i)
        if (mask & (1u << i)) out[i] = value[i];
    return out;
}

}  // namespace

// Tracks are written in order, so a later one wins where two drive the same component. Wrapping a
// loop's time is up to the caller.
void AnimationClip::Apply(const ClipBinding& binding, float time) const {
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        const ClipBinding::Target& target = binding.targets[i];
        // A track without a transform is skipped, and the rest of the clip still plays.
        if (!target.transform) continue;
        Vector4 v = track.Evaluate(time);
        bool whole = track.mask == 0x7 || track.mask == 0xF;
        // A one-axis track keeps the other axes; the value is stored in every component.
        Transform& t = *target.transform;
        switch (track.property) {
            case TrackProperty::LocalPosition:
                // The current vector is read back for each one-axis track, so separate x and y
                // tracks on one transform add up to a single pose.
                t.SetLocalPosition(whole ? Vector3(v) : Masked(t.LocalPosition(), v, track.mask));
                break;
            case TrackProperty::LocalEulerAngles:
                t.SetLocalEulerAngles(whole ? Vector3(v) : Masked(t.LocalEulerAngles(), v, track.mask));
                break;
            case TrackProperty::LocalScale:
                t.SetLocalScale(whole ? Vector3(v) : Masked(t.LocalScale(), v, track.mask));
                break;
            case TrackProperty::Color:
                // Colour is written component by component, so a whole colour simply has all four
                // bits set. A target without a renderer is left alone.
                if (target.renderer) {
                    Color& c = target.renderer->Color;
                    if (track.mask & 1u) c.r = v.x;
                    if (track.mask & 2u) c.g = v.y;
                    if (track.mask & 4u) c.b = v.z;
                    if (track.mask & 8u) c.a = v.w;
                }
                break;
            case TrackProperty::Active:
                // Keys hold 1 for true and 0 for false. The state is set on each call, so a change
                // made elsewhere lasts only until the next Apply.
                t.GetGameObject().SetActive(v.x > 0.5f);
                break;
        }
    }
}

}  // namespace engine
