#pragma once
// Handles to tweens. A Tween is a small value (a pool slot and a serial number) that game code keeps
// to steer or stop a running tween; once the tween has ended or been killed, every call on the handle
// is a harmless no-op and IsActive() is false, so a stale handle can be killed again at any time.
// Tweens are made by the functions in Tweens.h and run by the TweenSystem.
//
//   engine::Tween t = engine::Tweens::Move(tr, target, 0.6f).SetEase(engine::Ease::Linear).OnComplete(fn);
//   engine::Sequence s = engine::Tweens::NewSequence(&gameObject);
//   s.Append(t).AppendInterval(0.3f).AppendCallback(fn).OnComplete(done);

#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace engine {

class AnimationCurve;
class GameObject;
class TweenSystem;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // odd loops play backwards: SetLoops(2, Yoyo) goes there and back
    Incremental,  // each loop continues from where the last one ended
};

enum class PathType {
    Linear,      // straight segments between the way points
    CatmullRom,  // a smooth curve through them, sampled ten times per segment
};

class Tween {
public:
    Tween() = default;

    // Settings; each returns the handle so they chain at creation.
    Tween SetEase(Ease ease) const;
    // A custom ease: the curve's value at (progress × its last key's time) scales the change.
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    // loops: the number of plays, -1 for endless.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The given end value is an offset from the value at the start.
    Tween SetRelative(bool relative = true) const;
    // Turns the tween around: the target jumps to the given value now and tweens back to the value it
    // had. Call SetRelative before From to make the given value an offset.
    Tween From() const;
    // Runs on real time, so that a time scale of 0 does not hold it.
    Tween SetUnscaled(bool unscaled = true) const;
    // Rebinds the tween to another object; it is killed when that object is destroyed.
    Tween SetTarget(GameObject* target) const;
    Tween OnComplete(std::function<void()> fn) const;
    // After every frame's write.
    Tween OnUpdate(std::function<void()> fn) const;

    // Control. Kill stops without calling OnComplete; Complete jumps to the end value and calls it
    // (an endless tween ends its current loop).
    void Kill() const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;

    bool IsActive() const;   // neither ended nor killed
    bool IsPlaying() const;  // active and not paused
    float Elapsed() const;   // seconds played since the delay ended, all loops
    float Duration() const;  // one loop, in seconds

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenSystem;
    Tween(uint32_t slot, uint32_t serial) : m_slot(slot), m_serial(serial) {}

    uint32_t m_slot = 0;
    uint32_t m_serial = 0;  // 0: no tween
};

// A timeline of tweens and callbacks played as one. Tweens placed in a sequence stop running on their
// own; their delays and loops count inside the sequence. A sequence is built before its first frame
// and cannot change after that: a tween added to a started sequence is killed, with a warning.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence Append(Tween tween) const;
    // At the start time of the most recently added tween.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> fn) const;

    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Sequence SetUnscaled(bool unscaled = true) const;
    Sequence SetTarget(GameObject* target) const;
    Sequence OnComplete(std::function<void()> fn) const;
    Sequence OnUpdate(std::function<void()> fn) const;

private:
    friend class TweenSystem;
    Sequence(uint32_t slot, uint32_t serial) : Tween(slot, serial) {}
};

}  // namespace engine
