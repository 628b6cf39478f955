/*
 * The handle side of tweens: calls look the handle up in the active TweenSystem and change or read
 * the pooled state behind it. Most go through With, which skips its body when there is no active
 * system or Resolve rejects the handle, so setters then do nothing and queries return false or 0.
 * Work that reaches beyond one state, such as killing, completing or filling a sequence, is passed
 * on to the system. Sequence repeats some setters only to return a Sequence, so that chained calls
 * keep its own methods.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// Hands fn a reference into the pool, to be used only during the call: the slot may later hold
// another tween.
template <typename Fn>
void With(const Tween& t, Fn&& fn) {
    if (TweenSystem* sys = TweenSystem::Active())
        if (detail::TweenState* s = sys->Resolve(t)) fn(*sys, *s);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) {
        s.p.ease = ease;
        // EaseAt looks at useCurve first, so a curve set earlier would otherwise still win.
        s.p.useCurve = false;
    });
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) {
        s.curve = curve;
        // An empty curve leaves the named ease in force.
        s.p.useCurve = !curve.Empty();
    });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) {
        // Played time is time minus delay, so changing the delay after the start would make the
        // tween jump.
        if (!s.p.started) s.p.delay = std::max(0.f, seconds);
    });
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) {
        // Any negative count means endless and 0 means one play: SetLoops(-5) stores -1,
        // SetLoops(0) stores 1.
        s.p.loops = loops < 0 ? -1 : std::max(loops, 1);
        s.p.loopType = type;
    });
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) {
        // The flag is read when the tween starts or From is applied; by then the end value has
        // been worked out, and a later change could not be honoured.
        if (!s.p.started && !s.p.fromApplied) s.p.relative = relative;
    });
    return *this;
}

Tween Tween::From() const {
    With(*this, [&](TweenSystem& sys, detail::TweenState& s) { sys.ApplyFrom(s); });
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) { s.p.unscaled = unscaled; });
    return *this;
}

Tween Tween::SetTarget(GameObject* target) const {
    With(*this, [&](TweenSystem& sys, detail::TweenState&) { sys.Retarget(m_slot, target); });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) { s.onComplete = std::move(fn); });
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) { s.onUpdate = std::move(fn); });
    return *this;
}

void Tween::Kill() const {
    With(*this, [&](TweenSystem& sys, detail::TweenState&) { sys.KillSlot(m_slot); });
}

void Tween::Complete() const {
    With(*this, [&](TweenSystem& sys, detail::TweenState&) { sys.CompleteSlot(m_slot); });
}

void Tween::Pause() const {
    // UpdateTweens checks this flag for the tweens it advances itself; a tween placed in a
    // sequence moves with the sequence.
    With(*this, [&](TweenSystem&, detail::TweenState& s) { s.p.paused = true; });
}

void Tween::Play() const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) { s.p.paused = false; });
}

void Tween::TogglePause() const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) { s.p.paused = !s.p.paused; });
}

bool Tween::IsActive() const {
    bool active = false;
    With(*this, [&](TweenSystem&, detail::TweenState&) { active = true; });
    return active;
}

bool Tween::IsPlaying() const {
    bool playing = false;
    With(*this, [&](TweenSystem&, detail::TweenState& s) { playing = !s.p.paused; });
    return playing;
}

float Tween::Elapsed() const {
    float elapsed = 0;
    // The clock runs through the delay too: with a delay of 0.5, a time of 0.3 gives 0 and a time
    // of 2 gives 1.5.
    With(*this,
         [&](TweenSystem&, detail::TweenState& s) { elapsed = float(std::max(0.0, s.p.time - s.p.delay)); });
    return elapsed;
}

float Tween::Duration() const {
    float duration = 0;
    // LoopLength, because a sequence's own duration stays 0 until it starts.
    With(*this, [&](TweenSystem& sys, detail::TweenState& s) { duration = float(sys.LoopLength(s)); });
    return duration;
}

Sequence Sequence::Append(Tween tween) const {
    // The third argument picks the start time: 0 for the sequence's end, 1 for the start of the
    // last added tween, 2 for the given time. AddToSequence resolves both handles itself.
    if (TweenSystem* sys = TweenSystem::Active()) sys->AddToSequence(*this, tween, 0, 0);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenSystem* sys = TweenSystem::Active()) sys->AddToSequence(*this, tween, 1, 0);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (TweenSystem* sys = TweenSystem::Active()) sys->AddToSequence(*this, tween, 2, atSeconds);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With(*this, [&](TweenSystem&, detail::TweenState& s) {
        // Adds no item, only moves the end, so an interval placed last still lengthens the
        // sequence.
        if (!s.p.started && s.p.property == detail::TweenProperty::Sequence)
            s.p.sequenceEnd += std::max(0.f, seconds);
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    // With true as the last argument the time of 0 is ignored and the callback goes to the current
    // end.
    if (TweenSystem* sys = TweenSystem::Active()) sys->AddCallback(*this, std::move(fn), 0, true);
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> fn) const {
    if (TweenSystem* sys = TweenSystem::Active()) sys->AddCallback(*this, std::move(fn), atSeconds, false);
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    // The setting lands in the pooled state, so the base call's returned handle can be dropped.
    Tween::SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetLoops(int loops, LoopType type) const {
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence Sequence::SetUnscaled(bool unscaled) const {
    Tween::SetUnscaled(unscaled);
    return *this;
}

Sequence Sequence::SetTarget(GameObject* target) const {
    Tween::SetTarget(target);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> fn) const {
    Tween::OnComplete(std::move(fn));
    return *this;
}

Sequence Sequence::OnUpdate(std::function<void()> fn) const {
    Tween::OnUpdate(std::move(fn));
    return *this;
}

}  // namespace engine
