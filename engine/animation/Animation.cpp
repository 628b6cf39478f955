/*
 * Plays one clip at a time on a game object and writes its pose. The clip list is built on first
 * use, and each clip keeps its own time, speed and playing flag; m_current picks the one that
 * Advance steps and Sample shows. Advance moves the time, sends the events it passes and then
 * writes the pose through ApplyPose. Since an event can call back into the player, a start, a stop
 * or a jump raises m_serial, and an Advance in progress that finds it changed leaves the new state
 * alone.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_TYPE(Animation, void, "Animation") {
    type.Field("Clip", &Animation::Clip);
    type.Field("Clips", &Animation::Clips);
    type.Field("PlayAutomatically", &Animation::PlayAutomatically);
    // The casts pick the overloads without arguments, since Stop and Rewind also exist with a clip
    // name.
    type.Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
    type.Operation("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind));
    type.Operation("Sample", &Animation::Sample);
}

AnimationSystem& Animation::System() {
    if (!m_system) m_system = &AnimationSystem::Of(GetEngine());
    return *m_system;
}

// Builds m_clips once, so later edits to Clip or Clips are not picked up. Clip goes in first; when
// it yields no clip, the first of Clips that loads becomes the default.
void Animation::EnsureReady() {
    if (m_ready) return;
    m_ready = true;
    AnimationSystem& system = System();
    auto add = [&](const AnimationClipRef& ref) {
        const AnimationClip* clip = ref.clip;
        if (!clip && !ref.path.empty()) {
            clip = system.LoadClip(ref.path);
            if (!clip)
                Log::Error("Animation on \"{}\": no clip at \"{}\"", GetGameObject().GetName(), ref.path);
        }
        if (!clip) return;
        // A clip listed twice keeps one state, under the path it was first given with.
        for (const ClipState& s : m_clips)
            if (s.clip == clip) return;
        ClipState s;
        s.clip = clip;
        s.path = ref.path;
        m_clips.push_back(std::move(s));
    };
    add(Clip);
    for (const AnimationClipRef& ref : Clips) add(ref);
}

// The first match wins. The pointer leads into m_clips, so it must not be kept across anything
// that adds clips.
Animation::ClipState* Animation::Find(std::string_view name) {
    EnsureReady();
    for (ClipState& s : m_clips)
        if (s.clip->name == name || s.path == name) return &s;
    return nullptr;
}

Animation::ClipState* Animation::Current() {
    EnsureReady();
    if (m_current >= 0) return &m_clips[size_t(m_current)];
    return m_clips.empty() ? nullptr : &m_clips.front();
}

std::string_view Animation::DefaultClipName() {
    EnsureReady();
    return m_clips.empty() ? std::string_view{} : std::string_view(m_clips.front().clip->name);
}

bool Animation::Play() {
    return Play(DefaultClipName());
}

bool Animation::Play(std::string_view name) {
    // Find would match an empty name to a state with an empty path, so an empty name counts as no
    // clip here.
    ClipState* target = name.empty() ? nullptr : Find(name);
    if (!target) {
        System().LogOnce(
            "Animation|" + std::string(name),
            "Animation on \"" + GetGameObject().GetName() + "\": no clip \"" + std::string(name) + "\"",
            true);
        return false;
    }
    for (ClipState& s : m_clips)
        if (&s != target && s.playing) {
            s.playing = false;
            s.time = 0;
        }
    m_current = int(target - m_clips.data());
    // Only a real start queues the entry events, which the next Advance sends, and raises
    // m_serial; a clip already playing keeps its time and its events go on undisturbed.
    if (!target->playing) {
        target->playing = true;
        target->entryPending = true;
        ++m_serial;
    }
    return true;
}

void Animation::Stop() {
    EnsureReady();
    for (ClipState& s : m_clips) {
        s.playing = false;
        s.time = 0;
    }
    // m_current stays, so Sample afterwards shows the same clip at time 0.
    ++m_serial;
}

void Animation::Stop(std::string_view name) {
    if (ClipState* s = Find(name)) {
        s->playing = false;
        s->time = 0;
        ++m_serial;
    }
}

// Leaves the playing flags and m_serial alone, so a playing clip goes on from 0.
void Animation::Rewind() {
    EnsureReady();
    for (ClipState& s : m_clips) s.time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (ClipState* s = Find(name)) s->time = 0;
}

// Does not build the clip list, so the answer is false before first use.
bool Animation::IsPlaying() const {
    for (const ClipState& s : m_clips)
        if (s.playing) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const ClipState& s : m_clips)
        if ((s.clip->name == name || s.path == name) && s.playing) return true;
    return false;
}

bool Animation::HasClip(std::string_view name) {
    return Find(name) != nullptr;
}

void Animation::SetTime(std::string_view name, float seconds) {
    ClipState* s = Find(name);
    if (!s) return;
    s->time = s->clip->loop ? double(seconds) : std::clamp(double(seconds), 0.0, double(s->clip->length));
    m_current = int(s - m_clips.data());
    // A jump is not a crossing: events between the old and new time stay silent.
    ++m_serial;
}

float Animation::GetTime(std::string_view name) {
    ClipState* s = Find(name);
    return s ? float(s->time) : 0.f;
}

void Animation::SetNormalizedTime(std::string_view name, float normalizedTime) {
    if (ClipState* s = Find(name)) SetTime(name, float(normalizedTime * s->clip->PlayLength()));
}

float Animation::GetNormalizedTime(std::string_view name) {
    ClipState* s = Find(name);
    // A looping clip's time is not wrapped: 2.5 s with a PlayLength of 1 s gives 2.5.
    return s ? float(s->time / s->clip->PlayLength()) : 0.f;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (ClipState* s = Find(name)) s->speed = speed;
}

float Animation::GetLength(std::string_view name) {
    ClipState* s = Find(name);
    return s ? s->clip->length : 0.f;
}

void Animation::Sample() {
    if (ClipState* s = Current()) ApplyPose(*s);
}

void Animation::ApplyPose(ClipState& s) {
    const AnimationClip& clip = *s.clip;
    if (!clip.HasTracks()) return;
    uint64_t generation = System().BindingGeneration();
    // The binding is looked up again only for another clip or when the system's generation has
    // moved on, which spares a search by path on each frame.
    if (s.binding.clip != &clip || s.binding.generation != generation)
        clip.Bind(GetTransform(), s.binding, generation);
    double len = clip.PlayLength();
    // Wraps a loop's running time: with len 1, a time of 2.5 gives 0.5, and -0.25 gives 0.75
    // because floor rounds down. The min below keeps the result within the clip's own length.
    double local = clip.loop ? s.time - std::floor(s.time / len) * len : s.time;
    clip.Apply(s.binding, float(std::min(local, double(clip.length))));
}

void Animation::Awake() {
    EnsureReady();
}

void Animation::OnEnable() {
    System().Track(*this);
    // OnDisable leaves the clip states alone, so a clip that was playing when the player was
    // switched off resumes at its old time instead of starting the default.
    if (PlayAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    System().Untrack(*this);
}

void Animation::Advance(float dt) {
    if (m_current < 0) return;
    const int index = m_current;
    if (!m_clips[size_t(index)].playing) return;
    AnimationSystem& system = System();
    GameObject& go = GetGameObject();
    const uint32_t serial = m_serial;
    // Checked after each event, since its receiver may destroy or switch off this player, or
    // start, stop or jump a clip.
    auto running = [&] {
        return m_serial == serial && !IsDestroyed() && !go.IsDestroyed() && IsActiveAndEnabled();
    };
    bool alive = true;
    {
        ClipState& s = m_clips[size_t(index)];
        // Events lying exactly at the start time are sent here, once per start, before the time
        // moves.
        if (s.entryPending) {
            s.entryPending = false;
            s.clip->ForEachEventAt(s.time, s.clip->loop, [&](const AnimationEvent& e) {
                system.SendEvent(go, e);
                return alive = running();
            });
        }
    }
    if (!alive) return;
    // Index again: an event may have added clips.
    ClipState* s = &m_clips[size_t(index)];
    const double len = s->clip->PlayLength();
    double prev = s->time;
    s->time += double(dt) * s->speed;
    bool ended = false;
    // With len 1 and speed 1, a step from 0.98 to 1.01 is clamped to 1 and ends the clip; at
    // negative speed the end is 0. A step that leaves the time unchanged, as at speed 0, never
    // ends it.
    if (!s->clip->loop && (s->time >= len || s->time <= 0) && s->time != prev) {
        ended = s->time >= len ? s->speed > 0 : s->speed < 0;
        s->time = std::clamp(s->time, 0.0, len);
    }
    double now = s->time;
    s->clip->ForEachCrossedEvent(prev, now, s->clip->loop, [&](const AnimationEvent& e) {
        system.SendEvent(go, e);
        return alive = running();
    });
    // After a start, stop or jump by an event, writing this step's pose or ending the clip would
    // overwrite what the event set.
    if (IsDestroyed() || m_serial != serial) return;
    s = &m_clips[size_t(index)];
    ApplyPose(*s);
    // A clip that does not loop stops at its end and rewinds; the pose stays at the end.
    if (ended) {
        s->playing = false;
        s->time = 0;
    }
}

}  // namespace engine
