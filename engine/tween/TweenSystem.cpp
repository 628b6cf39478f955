/*
 * Runs tweens out of a pool whose slots are addressed by slot and serial. UpdateTweens advances
 * the top-level ones: Advance calls Render, which waits out the delay, captures start values once
 * in Startup, turns time into loop and progress and writes through Apply; then come OnUpdate and,
 * at the end, Finish. A sequence renders its children through RenderSequence and PlayItems.
 * Callbacks may kill or create tweens at these points, so serial and status are checked again
 * after them, and killed slots are freed only at the end of UpdateTweens.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/CatmullRomSpline.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(TweenSystem, 300);

using detail::kNoSlot;
using detail::PackColor;
using detail::PackQuat;
using detail::SequenceItem;
using detail::TweenProperty;
using detail::TweenState;
using detail::UnpackColor;
using detail::UnpackQuat;
using Status = detail::TweenState::Status;

namespace {

// The system that handles reach; the most recently constructed one takes this place.
TweenSystem* g_active = nullptr;
// Serials are never reused, not even by a later engine, so a stale handle never matches a new tween.
uint32_t g_serial = 0;
// Frame times are floats summed in doubles: an end within this of the played time has been reached.
constexpr double kEpsilon = 1e-6;

// Bit i of the mask takes axis i from value: mask 2 with current (1, 2, 3) and value (9, 9, 9)
// gives (1, 9, 3).
Vector4 Merge(const Vector4& current, const Vector4& value, uint8_t mask) {
    Vector4 out = current;
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i)) out[i] = value[i];
    return out;
}

// Reads the current value only when some axis is left alone: a world position read costs a matrix.
template <typename Current>
Vector3 MergeVec3(Current&& current, const Vector4& value, uint8_t mask) {
    if ((mask & 7u) == 7u) return Vector3(value);
    return Vector3(Merge(Vector4(current(), 0), value, mask));
}

bool IsRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

// Progress is measured in distance, not in points, so linear progress moves at an even speed
// however the points are spaced.
Vector3 PathPoint(const TweenState& s, float u) {
    const auto& pts = s.points;
    const auto& len = s.lengths;
    if (pts.empty()) return Vector3(s.p.start);
    const float total = len.back();
    if (total <= 0) return pts.front();
    // Clamped, so an ease that overshoots waits at the end of the path.
    const float d = Mathf::Clamp01(u) * total;
    // Finds the first point farther along than d. With lengths 0, 2, 6 and u = 0.5, d is 3, i is 2
    // and f is (3 - 2) / 4 = 0.25; at u = 1 the search runs off the end and the last point is
    // returned.
    size_t i = size_t(std::upper_bound(len.begin(), len.end(), d) - len.begin());
    if (i >= pts.size()) return pts.back();
    if (i == 0) return pts.front();
    float seg = len[i] - len[i - 1];
    float f = seg > 0 ? (d - len[i - 1]) / seg : 0.f;
    return pts[i - 1] + (pts[i] - pts[i - 1]) * f;
}

Vector3 ShakeOffset(const TweenState& s, float u) {
    const auto& pts = s.points;
    if (pts.size() < 2) return Vector3(0);
    float f = Mathf::Clamp01(u) * float(pts.size() - 1);
    // Kept one short of the last point so that i + 1 exists: with five points, u = 1 gives f = 4,
    // i = 3 and a blend of 1.
    size_t i = std::min(size_t(f), pts.size() - 2);
    return glm::mix(pts[i], pts[i + 1], f - float(i));
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : m_engine(engine), m_random(Random::Shared().NextUInt()) {
    m_scratchPoints.reserve(64);
    g_active = this;
}

TweenSystem::~TweenSystem() {
    // Only if still registered, so that a system destroyed late does not unhook a newer one.
    if (g_active == this) g_active = nullptr;
}

TweenSystem* TweenSystem::Active() {
    return g_active;
}

// ---- the pool

uint32_t TweenSystem::Allocate() {
    // Growth is counted in whole blocks: a pool of 8 blocks gains 4, an empty pool gains 1.
    if (m_free.empty()) {
        // Grow by half again at once, so that a game reaches its working size in a few steps.
        const size_t grow = std::max<size_t>(1, m_pool.size() / 2 / TweenPool::kBlock) * TweenPool::kBlock;
        // No list can hold more entries than there are slots (bindings: one per slot, bar retargets).
        const size_t capacity = m_pool.size() + grow;
        m_free.reserve(capacity);
        m_pendingFree.reserve(capacity);
        m_order.reserve(capacity);
        m_bindings.reserve(capacity + 64);
        for (size_t i = 0; i < grow; ++i) m_free.push_back(uint32_t(capacity - 1 - i));  // lowest slot on top
        // Growing must leave existing states where they are, because callers hold TweenState
        // references while callbacks create tweens.
        m_pool.Grow(grow);
    }
    const uint32_t slot = m_free.back();
    m_free.pop_back();
    TweenState& s = m_pool[slot];
    // On wrap-around 0 is skipped, since a serial of 0 means no tween.
    if (++g_serial == 0) ++g_serial;
    s.serial = g_serial;
    s.status = Status::Alive;
    // Only the parameters are reset here; callbacks, points and items were cleared when the slot
    // was freed.
    s.p = detail::TweenParams{};
    ++m_alive;
    return slot;
}

TweenState& TweenSystem::Create(TweenProperty property, GameObject* target, float duration, Tween& handle,
                                Renderer* renderer) {
    uint32_t slot = Allocate();
    TweenState& s = m_pool[slot];
    s.p.property = property;
    s.p.target = target;
    s.p.renderer = renderer;
    s.p.duration = std::max(0.f, duration);
    if (renderer) ++m_rendererBound;
    m_order.push_back(slot);
    // Comes after the parameters are set, because Bind reads target and renderer from the state.
    Bind(slot);
    handle = Tween(slot, s.serial);
    return s;
}

Sequence TweenSystem::CreateSequence(GameObject* target) {
    Tween h;
    // The duration stays 0 until Startup measures the items.
    Create(TweenProperty::Sequence, target, 0, h);
    return Sequence(h.m_slot, h.m_serial);
}

void TweenSystem::Bind(uint32_t slot) {
    const TweenState& s = m_pool[slot];
    // A tween with neither target nor renderer gets no binding, so lookups by object do not find
    // it.
    if (s.p.target || s.p.renderer) m_bindings.push_back({s.p.target, s.p.renderer, slot, s.serial});
}

void TweenSystem::Retarget(uint32_t slot, GameObject* target) {
    // The old binding goes stale: lookups check the state's current target.
    m_pool[slot].p.target = target;
    // No renderer is recorded here: the binding made at creation keeps watching it, even after the
    // target has changed.
    if (target) m_bindings.push_back({target, nullptr, slot, m_pool[slot].serial});
}

TweenState* TweenSystem::Resolve(const Tween& h) {
    // The serial check turns away default handles; without it they would match a freed slot's
    // serial of 0, leaving only the status to stop them.
    if (h.m_serial == 0 || h.m_slot >= m_pool.size()) return nullptr;
    TweenState& s = m_pool[h.m_slot];
    return s.serial == h.m_serial && s.status == Status::Alive ? &s : nullptr;
}

const TweenState* TweenSystem::Resolve(const Tween& h) const {
    return const_cast<TweenSystem*>(this)->Resolve(h);
}

TweenState* TweenSystem::ResolveItem(const SequenceItem& item) {
    // Callback items carry no slot. A child killed through its own handle also resolves to null,
    // and the sequence plays on without it.
    if (item.slot == kNoSlot) return nullptr;
    TweenState& s = m_pool[item.slot];
    return s.serial == item.serial && s.status == Status::Alive ? &s : nullptr;
}

void TweenSystem::KillSlot(uint32_t slot) {
    TweenState& s = m_pool[slot];
    // Makes a repeated kill harmless: the counters drop and the slot is queued once per life.
    if (s.status != Status::Alive) return;
    s.status = Status::Dead;
    --m_alive;
    if (s.p.renderer) --m_rendererBound;
    // Not reusable before the end of the next advance: a callback of this very tween may be running.
    m_pendingFree.push_back(slot);
    // Children go with their sequence, nested sequences included, and none of their callbacks run.
    if (s.p.property == TweenProperty::Sequence)
        for (const SequenceItem& item : s.items)
            if (ResolveItem(item)) KillSlot(item.slot);
}

// ---- the frame

void TweenSystem::UpdateTweens() {
    const Clock& clock = m_engine.GetClock();
    // Tweens made by callbacks during this loop are appended past count and first move next frame.
    const size_t count = m_order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = m_order[i];
        TweenState& s = m_pool[slot];
        // A tween with an owner is rendered by its sequence; advancing it here as well would move
        // it twice.
        if (s.status != Status::Alive || s.p.owner != kNoSlot || s.p.paused) continue;
        const float dt = s.p.unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
        // With a time scale of 0 a scaled tween is not rendered, so its OnUpdate stays silent too.
        if (dt <= 0) continue;
        Advance(slot, s.p.time + dt);
    }

    // Packs the list in place, dropping ended tweens and those a sequence has taken over. This
    // happens before slots are freed: a slot reused while still listed would be advanced twice a
    // frame.
    size_t w = 0;
    for (uint32_t slot : m_order) {
        const TweenState& s = m_pool[slot];
        if (s.status == Status::Alive && s.p.owner == kNoSlot) m_order[w++] = slot;
    }
    m_order.resize(w);
    w = 0;
    for (const Binding& b : m_bindings) {
        const TweenState& s = m_pool[b.slot];
        // Drops the stale bindings left by Retarget but keeps renderer bindings, which stay valid
        // when only the target changed.
        if (s.serial == b.serial && s.status == Status::Alive && (s.p.target == b.target || b.component))
            m_bindings[w++] = b;
    }
    m_bindings.resize(w);

    // No callback is running any more, so clearing the stored functions here cannot destroy one in
    // mid-call.
    for (uint32_t slot : m_pendingFree) {
        TweenState& s = m_pool[slot];
        s.status = Status::Free;
        s.serial = 0;
        s.onComplete = nullptr;
        s.onUpdate = nullptr;
        s.get = nullptr;
        s.set = nullptr;
        s.points.clear();
        s.lengths.clear();
        s.items.clear();
        m_free.push_back(slot);
    }
    m_pendingFree.clear();
}

void TweenSystem::Advance(uint32_t slot, double time) {
    const uint32_t serial = m_pool[slot].serial;
    m_pool[slot].p.time = time;
    const bool done = Render(slot, time);
    TweenState& s = m_pool[slot];
    // Rendering may have run callbacks that ended this tween. A tween still in its delay has not
    // started and gets no OnUpdate.
    if (s.serial != serial || s.status != Status::Alive || !s.p.started) return;
    CallOnUpdate(slot);
    if (done && s.serial == serial && s.status == Status::Alive) Finish(slot);
}

void TweenSystem::CallOnUpdate(uint32_t slot) {
    TweenState& s = m_pool[slot];
    if (!s.onUpdate) return;
    // Moved out while it runs, so that the callback may replace it or kill its own tween.
    const uint32_t serial = s.serial;
    std::function<void()> fn = std::move(s.onUpdate);
    s.onUpdate = nullptr;
    fn();
    TweenState& after = m_pool[slot];
    // Put back only when the same tween still holds the slot and the callback did not install a
    // successor.
    if (after.serial == serial && !after.onUpdate) after.onUpdate = std::move(fn);
}

void TweenSystem::Finish(uint32_t slot) {
    TweenState& s = m_pool[slot];
    // Taken out first, so the function lives on its own while it runs and the dead state no longer
    // holds it.
    std::function<void()> fn = std::move(s.onComplete);
    s.onComplete = nullptr;
    // Dead before the callback runs, so that the callback sees it ended and may start a new one.
    KillSlot(slot);
    if (fn) fn();
}

float TweenSystem::EaseAt(const TweenState& s, double progress) const {
    if (!s.p.useCurve) return Easing::Evaluate(s.p.ease, float(progress));
    const float from = s.curve.StartTime(), to = s.curve.EndTime();
    // Stretches progress over the curve's key range: with keys from 0 to 2, progress 0.25 reads
    // the curve at 0.5.
    return s.curve.Evaluate(from + float(progress) * (to - from));
}

// Shows the tween at a time that counts from before its delay, and returns true once its last loop
// has ended. It does not kill the tween; Advance, CompleteSlot and PlayItems decide what an end
// means.
bool TweenSystem::Render(uint32_t slot, double time) {
    TweenState& s = m_pool[slot];
    double played = time - s.p.delay;
    if (played < 0) {
        // During the delay nothing is touched; a tween that has already started shows its start
        // value instead.
        if (!s.p.started) return false;
        played = 0;
    }
    // Runs after the delay, so the start value is what the target holds at that moment, not at
    // creation.
    if (!s.p.started) Startup(s);
    if (s.p.property == TweenProperty::Sequence) return RenderSequence(slot, played);

    const double d = s.p.duration;
    const int loops = s.p.loops;
    bool done = false;
    int loop = 0;
    double u = 1;
    if (d <= 0) {
        done = true;
        // Without a duration the tween ends at once at u = 1, even an endless one, and the
        // division below is avoided.
        loop = std::max(loops, 1) - 1;
    } else if (loops > 0 && played >= d * loops - kEpsilon) {
        done = true;
        // Stays on the last loop's end instead of wrapping to a new start: duration 2, three loops
        // and a played time of 6 give loop 2 with u = 1.
        loop = loops - 1;
    } else {
        loop = int(std::floor(played / d));
        // Duration 2 and a played time of 5 give loop 2 and u = 0.5.
        u = (played - loop * d) / d;
    }
    // Odd loops run back, so a tween with two loops ends at u = 0, its start value.
    if (s.p.loopType == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    Apply(s, EaseAt(s, u), s.p.loopType == LoopType::Incremental ? loop : 0);
    return done;
}

bool TweenSystem::RenderSequence(uint32_t slot, double played) {
    const double d = m_pool[slot].p.duration;
    const int loops = m_pool[slot].p.loops;
    const bool yoyo = m_pool[slot].p.loopType == LoopType::Yoyo;
    bool done = false;
    int loop = 0;
    double position = 0;
    if (d <= 0) {
        done = true;
        loop = std::max(loops, 1) - 1;
    } else if (loops > 0 && played >= d * loops - kEpsilon) {
        done = true;
        loop = loops - 1;
        // The far end rather than 0, so that the last loop is played out in full.
        position = d;
    } else {
        loop = int(std::floor(played / d));
        position = played - loop * d;
    }
    // Finish every loop passed over since the last frame, so that no callback is skipped.
    while (m_pool[slot].p.sequenceLoop < loop) {
        const bool backwards = yoyo && (m_pool[slot].p.sequenceLoop & 1);
        // Plays the loop to its far end, which is time 0 when it runs backwards. With duration 1
        // and a played time of 2.3, loops 0 and 1 are finished here and loop 2 is then played to
        // 0.3.
        if (!PlayItems(slot, backwards ? 0 : d, backwards)) return false;
        // In a yoyo the targets already stand where the next loop begins, so only the done flags
        // and counters are reset.
        Rewind(slot, !yoyo);
        ++m_pool[slot].p.sequenceLoop;
    }
    const bool backwards = yoyo && (loop & 1);
    if (!PlayItems(slot, backwards ? d - position : position, backwards)) return false;
    return done;
}

bool TweenSystem::PlayItems(uint32_t slot, double position, bool backwards) {
    // Items never move once the sequence has started, and slots are not reused within a frame, so
    // these references survive whatever the callbacks do; the serial says whether we are still alive.
    TweenState& s = m_pool[slot];
    const uint32_t serial = s.serial;
    // Must be asked after each call that can run game code; a false result makes PlayItems and its
    // callers stop at once.
    auto alive = [&] { return s.serial == serial && s.status == Status::Alive; };
    const size_t n = s.items.size();
    for (size_t k = 0; k < n; ++k) {
        // Going backwards the items run in reverse, so where two write the same value the earlier
        // one has the last word.
        SequenceItem& item = s.items[backwards ? n - 1 - k : k];
        if (item.slot == kNoSlot) {
            // Callbacks fire going forwards only, once per loop.
            if (backwards || item.done || position < item.at - kEpsilon) continue;
            // Marked before the call, so a callback that completes its own sequence is not fired
            // again in this loop from inside itself.
            item.done = true;
            if (item.callback) item.callback();
            if (!alive()) return false;
            continue;
        }
        TweenState* child = ResolveItem(item);
        if (!child) continue;
        const double local = position - item.at;
        // A child that has not started waits for its time, so that it captures its start value
        // only then.
        if (local < 0 && !child->p.started) continue;
        // The child gets time counted from its own place; its delay and loops are worked out
        // inside that.
        const bool childDone = Render(item.slot, std::max(local, 0.0));
        if (!alive()) return false;
        if (!ResolveItem(item)) continue;
        CallOnUpdate(item.slot);
        if (!alive()) return false;
        if (backwards || !childDone || item.done) continue;
        // A finished child is marked but kept alive, because later loops play it again. Its
        // OnComplete fires once per forward loop.
        item.done = true;
        if (TweenState* c = ResolveItem(item); c && c->onComplete) c->onComplete();
        if (!alive()) return false;
    }
    return true;
}

void TweenSystem::Rewind(uint32_t slot, bool writeStarts) {
    TweenState& s = m_pool[slot];
    // From last to first, so the earliest tween's start is written last: moves 0 to 1 and then 1
    // to 2 leave the target at 0.
    for (size_t k = s.items.size(); k-- > 0;) {
        SequenceItem& item = s.items[k];
        item.done = false;
        TweenState* child = ResolveItem(item);
        if (!child || !child->p.started) continue;
        if (child->p.property == TweenProperty::Sequence) {
            Rewind(item.slot, writeStarts);
            // Lets a nested sequence count its own loops afresh.
            child->p.sequenceLoop = 0;
        } else if (writeStarts) {
            Apply(*child, EaseAt(*child, 0), 0);
        }
    }
}

// ---- start values and writes

void TweenSystem::Startup(TweenState& s) {
    detail::TweenParams& p = s.p;
    // Set once and tested before each call, so start values are captured a single time; from here
    // on a sequence takes no more items.
    p.started = true;
    Transform* tr = p.target ? &p.target->GetTransform() : nullptr;
    switch (p.property) {
        case TweenProperty::Sequence: {
            // Stable insertion sort by start time: items at one time keep the order they were added in.
            for (size_t i = 1; i < s.items.size(); ++i)
                for (size_t j = i; j > 0 && s.items[j].at < s.items[j - 1].at; --j)
                    std::swap(s.items[j], s.items[j - 1]);
            double len = p.sequenceEnd;
            // Measured again, since a child's delay or loops may have been changed after it was
            // added. Starting from sequenceEnd keeps trailing intervals in the length.
            for (SequenceItem& item : s.items) {
                if (const TweenState* child = ResolveItem(item)) item.end = item.at + PlayLength(*child);
                len = std::max(len, item.end);
            }
            p.duration = float(len);
            return;
        }
        case TweenProperty::Path:
            BuildPath(s, tr->Position());
            return;
        case TweenProperty::LocalPath:
            BuildPath(s, tr->LocalPosition());
            return;
        case TweenProperty::ShakePosition:
            p.start = Vector4(tr->LocalPosition(), 0);
            BuildShake(s);
            return;
        case TweenProperty::ShakeRotation:
            p.start = PackQuat(tr->LocalRotation());
            BuildShake(s);
            return;
        case TweenProperty::LocalAxisAdd:
            if (!p.fromApplied) p.start = PackQuat(tr->LocalRotation());
            return;
        default:
            break;
    }
    // ApplyFrom has already filled in start, end and change.
    if (p.fromApplied) return;
    const Vector4 current = Read(s);
    p.start = current;
    if (IsRotation(p.property)) {
        // Multiplied on the right, so the offset turns about the object's own axes.
        if (p.relative) p.end = PackQuat(UnpackQuat(current) * UnpackQuat(p.end));
        return;
    }
    Vector4 end = current;
    // Axes outside the mask end where they are, so their change is 0: current (1, 2, 3), end (5,
    // 5, 5) and mask 1 give a change of (4, 0, 0), or (5, 0, 0) when relative.
    for (int i = 0; i < 4; ++i)
        if (p.mask & (1u << i)) end[i] = p.relative ? current[i] + p.end[i] : p.end[i];
    p.end = end;
    p.change = end - current;
}

void TweenSystem::ApplyFrom(TweenState& s) {
    detail::TweenParams& p = s.p;
    // A second From would swap the two ends back, so it is ignored.
    if (p.started || p.fromApplied) return;
    switch (p.property) {
        case TweenProperty::Sequence:
        case TweenProperty::Path:
        case TweenProperty::LocalPath:
        case TweenProperty::ShakePosition:
        case TweenProperty::ShakeRotation:
            Log::Warn("From has no meaning for paths, shakes and sequences");
            return;
        case TweenProperty::LocalAxisAdd: {
            // Start turned by the angle and turn back to the current rotation.
            Transform& tr = p.target->GetTransform();
            const Quaternion current = tr.LocalRotation();
            p.start = PackQuat(current * Quat::AngleAxis(p.end.x, p.axis));
            // With 90 degrees the object starts turned by +90 and then adds up to -90, which lands
            // on its old rotation.
            p.end.x = -p.end.x;
            p.fromApplied = true;
            tr.SetLocalRotation(UnpackQuat(p.start));
            return;
        }
        default:
            break;
    }
    // Read now, not in Startup: the target jumps at once, even before a delay. With a current
    // value of 10, From on 4 gives start 4, end 10 and change 6.
    const Vector4 current = Read(s);
    Vector4 from = current;
    if (IsRotation(p.property)) {
        from = p.relative ? PackQuat(UnpackQuat(current) * UnpackQuat(p.end)) : p.end;
    } else {
        for (int i = 0; i < 4; ++i)
            if (p.mask & (1u << i)) from[i] = p.relative ? current[i] + p.end[i] : p.end[i];
    }
    p.start = from;
    p.end = current;
    p.change = current - from;
    p.fromApplied = true;
    Write(s, from);
}

void TweenSystem::BuildPath(TweenState& s, const Vector3& from) {
    // The way points are copied out first because s.points is both the input and the place for the
    // result. The target's own position becomes the first point.
    m_scratchPoints.clear();
    m_scratchPoints.push_back(from);
    m_scratchPoints.insert(m_scratchPoints.end(), s.points.begin(), s.points.end());
    const std::vector<Vector3>& w = m_scratchPoints;
    const size_t n = w.size();
    s.points.clear();
    if (s.p.pathType == PathType::CatmullRom && n >= 2) {
        constexpr int kSamplesPerSegment = 10;
        CatmullRomSpline::SampleOpen(w, kSamplesPerSegment, s.points);
    } else {
        s.points.assign(w.begin(), w.end());
    }
    // Running distance from the start, searched by PathPoint: (0, 0, 0), (2, 0, 0), (2, 4, 0)
    // gives 0, 2, 6.
    s.lengths.resize(s.points.size());
    float total = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        if (i > 0) total += Vec3::Distance(s.points[i - 1], s.points[i]);
        s.lengths[i] = total;
    }
    s.p.start = Vector4(from, 0);
}

void TweenSystem::BuildShake(TweenState& s) {
    const detail::TweenParams& p = s.p;
    // Vibrato 10 over 0.5 s gives 5 shakes, stored as six points: zero, four swings, zero. The
    // minimum of 2 ensures at least one swing.
    const int shakes = std::max(2, int(std::lround(float(p.vibrato) * p.duration)));
    s.points.clear();
    s.points.push_back(Vector3(0));
    Vector3 dir = Vec3::Normalized(m_random.InsideUnitSphere());
    // A zero direction would leave all the points at rest.
    if (dir == Vector3(0)) dir = Vec3::Up;
    for (int i = 1; i < shakes; ++i) {
        if (i > 1) {
            // Back the other way, strayed by up to randomness degrees about an axis across the motion.
            Vector3 across = Vec3::Normalized(glm::cross(dir, m_random.InsideUnitSphere()));
            // The cross product vanishes when the random vector is parallel to dir. Up replaces it
            // unless dir is itself nearly vertical, where Right is used.
            if (across == Vector3(0))
                across = Vec3::Normalized(glm::cross(dir, std::fabs(dir.y) < 0.9f ? Vec3::Up : Vec3::Right));
            dir = Quat::AngleAxis(m_random.Range(-p.randomness, p.randomness), across) * -dir;
        }
        // With 5 shakes the swings shrink from 4/4 to 1/4. The axis vector scales x, y and z
        // separately.
        const float fade = p.fadeOut ? float(shakes - i) / float(shakes - 1) : 1.f;
        s.points.push_back(dir * p.axis * fade);
    }
    // Ending on zero brings the target back to where it was.
    s.points.push_back(Vector3(0));
}

Vector4 TweenSystem::Read(const TweenState& s) const {
    const detail::TweenParams& p = s.p;
    const Transform* tr = p.target ? &p.target->GetTransform() : nullptr;
    switch (p.property) {
        case TweenProperty::Position:
            return Vector4(tr->Position(), 0);
        case TweenProperty::LocalPosition:
            return Vector4(tr->LocalPosition(), 0);
        case TweenProperty::LocalScale:
            return Vector4(tr->LocalScale(), 0);
        case TweenProperty::Rotation:
            return PackQuat(tr->Rotation());
        case TweenProperty::LocalRotation:
            return PackQuat(tr->LocalRotation());
        case TweenProperty::RendererColor:
            return PackColor(p.renderer->Color);
        case TweenProperty::RendererEmission:
            return PackColor(p.renderer->EmissionColor);
        case TweenProperty::Custom:
            // Without a getter the tween starts from zero.
            return s.get ? s.get() : Vector4(0);
        default:
            return p.start;
    }
}

void TweenSystem::Write(TweenState& s, const Vector4& v) {
    const detail::TweenParams& p = s.p;
    Transform* tr = p.target ? &p.target->GetTransform() : nullptr;
    switch (p.property) {
        case TweenProperty::Position:
            // Axes outside the mask are read afresh at each write, so other code or another tween
            // can drive them meanwhile.
            tr->SetPosition(MergeVec3([tr] { return tr->Position(); }, v, p.mask));
            return;
        case TweenProperty::LocalPosition:
            tr->SetLocalPosition(MergeVec3([tr] { return tr->LocalPosition(); }, v, p.mask));
            return;
        case TweenProperty::LocalScale:
            tr->SetLocalScale(MergeVec3([tr] { return tr->LocalScale(); }, v, p.mask));
            return;
        case TweenProperty::Rotation:
            tr->SetRotation(UnpackQuat(v));
            return;
        case TweenProperty::LocalRotation:
            tr->SetLocalRotation(UnpackQuat(v));
            return;
        case TweenProperty::RendererColor:
            p.renderer->Color = UnpackColor(Merge(PackColor(p.renderer->Color), v, p.mask));
            return;
        case TweenProperty::RendererEmission:
            p.renderer->EmissionColor = UnpackColor(Merge(PackColor(p.renderer->EmissionColor), v, p.mask));
            return;
        case TweenProperty::Custom:
            if (s.set) s.set(v);
            return;
        default:
            return;
    }
}

void TweenSystem::Apply(TweenState& s, float eased, int loop) {
    const detail::TweenParams& p = s.p;
    Transform* tr = p.target ? &p.target->GetTransform() : nullptr;
    switch (p.property) {
        case TweenProperty::Sequence:
            return;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation: {
            // Unclamped, so that Back and Elastic overshoot; glm takes the short way round.
            Quaternion q = glm::normalize(glm::slerp(UnpackQuat(p.start), UnpackQuat(p.end), eased));
            Write(s, PackQuat(q));
            return;
        }
        case TweenProperty::LocalAxisAdd:
            // Angles are added instead of blending two rotations, so turns beyond 180 degrees are
            // played in full: 90 degrees at loop 2 and eased 0.5 is 225. The loop argument is 0
            // unless the type is Incremental.
            tr->SetLocalRotation(UnpackQuat(p.start) *
                                 Quat::AngleAxis(p.end.x * (eased + float(loop)), p.axis));
            return;
        case TweenProperty::Path:
            tr->SetPosition(PathPoint(s, eased));
            return;
        case TweenProperty::LocalPath:
            tr->SetLocalPosition(PathPoint(s, eased));
            return;
        case TweenProperty::ShakePosition:
            // Offset from the captured start, not from the current position, so the swings do not
            // pile up.
            tr->SetLocalPosition(Vector3(p.start) + ShakeOffset(s, eased));
            return;
        case TweenProperty::ShakeRotation:
            tr->SetLocalRotation(UnpackQuat(p.start) * Quat::Euler(ShakeOffset(s, eased)));
            return;
        default:
            // An incremental tween adds one whole change per finished loop: change 3 at loop 2 and
            // eased 0.5 stands 7.5 past the start.
            Write(s, p.start + p.change * (eased + float(loop)));
            return;
    }
}

double TweenSystem::LoopLength(const TweenState& s) const {
    if (s.p.property != TweenProperty::Sequence) return s.p.duration;
    if (s.p.started) return s.p.duration;
    // Before the start a sequence has no duration yet, so its length is estimated from the items
    // as they were added.
    double len = s.p.sequenceEnd;
    for (const SequenceItem& item : s.items) len = std::max(len, item.end);
    return len;
}

double TweenSystem::PlayLength(const TweenState& s) const {
    // The delay counts once, not per loop: delay 0.5, duration 2 and three loops make 6.5. An
    // endless tween counts as one loop.
    return s.p.delay + LoopLength(s) * std::max(s.p.loops, 1);
}

// ---- completion and lookups

void TweenSystem::CompleteSlot(uint32_t slot) {
    TweenState& s = m_pool[slot];
    if (s.status != Status::Alive) return;
    const uint32_t serial = s.serial;
    if (s.p.loops < 0) {
        // An endless tween ends with the loop it is in.
        const double len = LoopLength(s);
        const double played = std::max(0.0, s.p.time - s.p.delay);
        // With a loop length of 2 and 5 seconds played, this sets three loops and the tween ends
        // at 6.
        s.p.loops = len > 0 ? int(std::floor(played / len)) + 1 : 1;
    }
    const double end = PlayLength(s);
    // A tween inside a sequence does not run on its own time, so that is left alone.
    if (s.p.owner == kNoSlot) s.p.time = end;
    // Writes the end value; for a sequence this also plays the loops and callbacks still ahead,
    // which may end this very tween.
    Render(slot, end);
    if (s.serial != serial || s.status != Status::Alive) return;
    CallOnUpdate(slot);
    if (s.serial != serial || s.status != Status::Alive) return;
    Finish(slot);
}

int TweenSystem::Kill(const GameObject& target) {
    int n = 0;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding b = m_bindings[i];
        const TweenState& s = m_pool[b.slot];
        // A binding may be out of date, so serial, status and the state's current target must all
        // agree.
        if (b.target != &target || s.serial != b.serial || s.status != Status::Alive || s.p.target != &target)
            continue;
        KillSlot(b.slot);
        // Counts direct kills; children that already fell with their sequence are skipped above.
        ++n;
    }
    return n;
}

int TweenSystem::Complete(const GameObject& target) {
    // Gathered first: completions may start new tweens on the target, and those must keep running.
    std::vector<std::pair<uint32_t, uint32_t>> found;  // serial, slot
    for (const Binding& b : m_bindings) {
        const TweenState& s = m_pool[b.slot];
        if (b.target == &target && s.serial == b.serial && s.status == Status::Alive && s.p.target == &target)
            found.emplace_back(b.serial, b.slot);
    }
    // Sorting by serial completes tweens in creation order. Duplicates arise when a tween was
    // moved away and back to the same target.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    int n = 0;
    for (auto [serial, slot] : found) {
        // An earlier completion's callback may have killed this one.
        if (m_pool[slot].serial != serial || m_pool[slot].status != Status::Alive) continue;
        CompleteSlot(slot);
        ++n;
    }
    return n;
}

bool TweenSystem::IsTweening(const GameObject& target) const {
    for (const Binding& b : m_bindings) {
        const TweenState& s = m_pool[b.slot];
        if (b.target == &target && s.serial == b.serial && s.status == Status::Alive && s.p.target == &target)
            return true;
    }
    return false;
}

int TweenSystem::KillAll() {
    int n = 0;
    // Walks the pool, not the bindings, so that tweens without an object are reached too.
    for (size_t i = 0; i < m_pool.size(); ++i)
        if (m_pool[i].status == Status::Alive) {
            KillSlot(uint32_t(i));
            ++n;
        }
    return n;
}

void TweenSystem::OnObjectDestroyed(GameObject& go) {
    if (m_alive > 0) Kill(go);
}

void TweenSystem::OnComponentRemoved(Component& c) {
    // Spares the search through the bindings when no live tween uses a renderer.
    if (m_rendererBound == 0) return;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding b = m_bindings[i];
        const TweenState& s = m_pool[b.slot];
        // The current target does not matter here: the tween writes to the renderer itself, so it
        // must end when that goes.
        if (b.component != &c || s.serial != b.serial || s.status != Status::Alive) continue;
        KillSlot(b.slot);
    }
}

// ---- sequences

void TweenSystem::AddToSequence(const Sequence& seq, const Tween& tween, int mode, double at) {
    TweenState* s = Resolve(seq);
    TweenState* c = Resolve(tween);
    if (!s || s->p.property != TweenProperty::Sequence || !c) return;
    if (s->p.started) {
        // Killed rather than left to run on its own, where it would fight the sequence's tweens.
        Log::Warn("a sequence cannot change once it has started; the tween is killed");
        KillSlot(tween.m_slot);
        return;
    }
    bool cycle = c == s;
    // Climbs the chain of owners: a sequence placed inside one of its own descendants would render
    // itself without end.
    for (uint32_t up = s->p.owner; up != kNoSlot && !cycle; up = m_pool[up].p.owner)
        cycle = up == tween.m_slot;
    // A time above 0 also turns away a tween that is still in its delay but has begun to count.
    if (cycle || c->p.owner != kNoSlot || c->p.started || c->p.time > 0) {
        Log::Warn("a tween that is running, or already in a sequence, cannot join another sequence");
        return;
    }
    if (c->p.loops < 0) {
        Log::Warn("an endless tween cannot play in a sequence; it plays once");
        c->p.loops = 1;
    }
    const double len = PlayLength(*c);
    // Appending a 2 s tween to an empty sequence starts it at 0, joining a 3 s tween also starts
    // at 0, and the next append starts at 3.
    const double start = mode == 0   ? s->p.sequenceEnd
                         : mode == 1 ? s->p.sequenceLastStart
                                     : std::max(0.0, at);
    s->items.push_back({start, start + len, tween.m_slot, tween.m_serial, {}, false});
    s->p.sequenceLastStart = start;
    s->p.sequenceEnd = std::max(s->p.sequenceEnd, start + len);
    // From now on UpdateTweens leaves the tween to its sequence and drops it from the running
    // list.
    c->p.owner = seq.m_slot;
}

void TweenSystem::AddCallback(const Sequence& seq, std::function<void()> fn, double at, bool append) {
    TweenState* s = Resolve(seq);
    if (!s || s->p.property != TweenProperty::Sequence) return;
    if (s->p.started) {
        Log::Warn("a sequence cannot change once it has started; the callback is left out");
        return;
    }
    const double start = append ? s->p.sequenceEnd : std::max(0.0, at);
    s->items.push_back({start, start, kNoSlot, 0, std::move(fn), false});
    // A callback inserted past the end lengthens the sequence. The last start time is left as it
    // was, so a later Join still lines up with the last tween.
    s->p.sequenceEnd = std::max(s->p.sequenceEnd, start);
}

}  // namespace engine
