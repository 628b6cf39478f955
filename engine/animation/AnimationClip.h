#pragma once
// A keyframed clip: tracks that move, turn, scale, show or hide, or tint objects below the one that
// plays it, plus animation events that call named operations at given times. Clips are content
// (content/Animations/<name>.json, or inline in a controller), loaded once per path by the
// AnimationSystem and shared by every Animator and Animation that plays them.
//
//   {"name": "Doll_Turn", "length": 1.0, "loop": false,
//    "tracks": [{"path": "Head", "property": "localEulerAngles",
//                "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 180, 0]}]},
//               {"path": "", "property": "localPosition.y", "keys": [{"time": 0, "value": 0}]},
//               {"path": "Eye", "property": "color", "keys": [{"time": 0.5, "value": "#ff0000"}]},
//               {"path": "Gun", "property": "active", "keys": [{"time": 0, "value": false}]}],
//    "events": [{"time": 0.5, "function": "OnStartHit", "int": 3}]}
//
// Paths are relative to the playing object ("" is the object itself, "A/B" walks down). Properties:
// localPosition, localEulerAngles, localScale (optionally one axis: ".x", ".y", ".z"), color (the
// Renderer's colour, optionally ".r" ... ".a") and active (a step, not interpolated). Keys are
// interpolated linearly; before the first key and after the last the end value holds. Event times
// are in seconds within the clip; an event takes at most one of "int", "float" or "string".
// A length of 0 (a single pose) is played as one frame of 1/60 s.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class AnimationJson;
class Renderer;
class Transform;

enum class TrackProperty : uint8_t { LocalPosition, LocalEulerAngles, LocalScale, Color, Active };

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    uint8_t mask = 0xF;  // which components the track drives (x/r = bit 0 ...)
    std::vector<float> times;
    std::vector<Vector4> values;

    Vector4 Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    OpArg arg;
};

// What one animated object resolves a clip's track paths to; rebuilt when objects go away.
struct ClipBinding {
    struct Target {
        Transform* transform = nullptr;
        Renderer* renderer = nullptr;
    };
    const class AnimationClip* clip = nullptr;
    std::vector<Target> targets;
    uint64_t generation = 0;
};

class AnimationClip {
  public:
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Reads a clip from JSON; errors name the file and field through the cursor.
    static AnimationClip Parse(const nlohmann::json& v, const AnimationJson& at, std::string fallbackName);

    bool HasTracks() const { return !tracks.empty(); }
    // The length used to normalise time; never zero.
    double PlayLength() const { return length > 0 ? length : 1.0 / 60.0; }

    // Resolves track paths below root into binding (reusing its storage).
    void Bind(Transform& root, ClipBinding& binding, uint64_t generation) const;
    // Writes the pose at time (seconds within the clip) to the bound objects.
    void Apply(const ClipBinding& binding, float time) const;

    // Calls fn(event) for every event crossed when the play head moves from `from` to `to`, in the
    // order they are crossed (backwards when to < from). Times are unwrapped: for a looping clip,
    // time t is in loop floor(t / length), so each loop's events fire again. `loop` is the
    // player's flag, which a state may set apart from the clip's own. An event fires when the
    // head reaches it: from < e <= to forwards, to <= e < from backwards. fn returns false to stop.
    template <typename Fn>
    void ForEachCrossedEvent(double from, double to, bool loop, Fn&& fn) const;
    // Events exactly at the time a state or clip is entered.
    template <typename Fn>
    void ForEachEventAt(double time, bool loop, Fn&& fn) const;
};

template <typename Fn>
void AnimationClip::ForEachCrossedEvent(double from, double to, bool loop, Fn&& fn) const {
    if (events.empty() || from == to) return;
    const double len = PlayLength();
    // Huge steps through a short loop would fire the same events thousands of times in one frame;
    // only the last loops crossed are played out.
    constexpr int64_t kMaxLoops = 64;
    if (to > from) {
        int64_t k0 = loop ? int64_t(std::floor(from / len)) : 0;
        int64_t k1 = loop ? int64_t(std::floor(to / len)) : 0;
        if (k1 - k0 > kMaxLoops) k0 = k1 - kMaxLoops;
        for (int64_t k = k0; k <= k1; ++k)
            for (const AnimationEvent& e : events) {
                double p = double(k) * len + e.time;
                if (p > from && p <= to && !fn(e)) return;
            }
    } else {
        int64_t k0 = loop ? int64_t(std::floor(from / len)) : 0;
        int64_t k1 = loop ? int64_t(std::floor(to / len)) : 0;
        if (k0 - k1 > kMaxLoops) k0 = k1 + kMaxLoops;
        for (int64_t k = k0; k >= k1; --k)
            for (size_t i = events.size(); i-- > 0;) {
                const AnimationEvent& e = events[i];
                double p = double(k) * len + e.time;
                if (p >= to && p < from && !fn(e)) return;
            }
    }
}

template <typename Fn>
void AnimationClip::ForEachEventAt(double time, bool loop, Fn&& fn) const {
    const double len = PlayLength();
    double local = loop ? time - std::floor(time / len) * len : time;
    for (const AnimationEvent& e : events)
        if (std::abs(e.time - local) < 1e-6 && !fn(e)) return;
}

// A clip named by a content field ("Clip": "Animations/Box_Open"): loaded, and checked, when the
// template that names it is read, so that a broken clip stops the template load.
struct AnimationClipRef {
    std::string path;
    const AnimationClip* clip = nullptr;
};

template <>
struct FieldCodec<AnimationClipRef> {
    static void Read(const nlohmann::json& v, AnimationClipRef& out, FieldReader& r);
    static void Copy(const AnimationClipRef& src, AnimationClipRef& dst, const RemapTable&) { dst = src; }
};

}  // namespace engine
