#pragma once
// Reads one pointer's press, movement and release as the gestures game code asks about: a drag (the
// movement of a held pointer, once it has moved DragThreshold pixels from the press), a hold (held
// HoldTime seconds of real time without dragging) and a swipe (the movement from press to release).
//
// Two ways to feed it: TrackPrimary() once a frame polls the primary pointer (a camera that turns as
// the finger drags), or Press/Move/Release from pointer event handlers (a touch area's relay).
// Positions are screen pixels, y up; times are seconds of real time, so a paused game still sees
// holds and swipes.

#include "engine/input/InputSystem.h"
#include "engine/math/Math.h"

namespace engine {

enum class SwipeDirection { None, Left, Right, Up, Down };

// A movement from one screen point to another. Between() measures in pixels; OnScreen() in
// fractions of the screen's width and height.
struct Swipe {
    Vector2 Delta{0};

    static Swipe Between(const Vector2& from, const Vector2& to) { return {to - from}; }
    static Swipe OnScreen(const Vector2& from, const Vector2& to, const Vector2& screenSize);

    float Length() const { return glm::length(Delta); }
    bool Exceeds(float minLength) const { return Length() > minLength; }
    // Along the larger axis (horizontal on a tie), when longer than minLength.
    SwipeDirection Direction(float minLength) const;
};

class PointerGesture {
  public:
    float DragThreshold = InputSystem::DragThreshold;
    float HoldTime = 0.5f;

    void Press(int pointerId, const Vector2& position, double time);
    void Move(const Vector2& position, double time);
    void Release(const Vector2& position, double time);
    // Forgets the pointer without a swipe (a cancelled touch).
    void Cancel();
    // Polls the primary pointer (the mouse, or the first finger down); call once a frame.
    void TrackPrimary();

    bool IsDown() const { return m_down; }
    int PointerId() const { return m_pointerId; }
    // Pressed or released since the last frame's tracking (polling) or event.
    bool WasPressed() const { return m_pressedNow; }
    bool WasReleased() const { return m_releasedNow; }
    // Moved past DragThreshold since the press; stays true until the release.
    bool IsDragging() const { return m_dragging; }
    // Movement since the previous position (the last frame when polled).
    const Vector2& DragDelta() const { return m_delta; }
    Vector2 TotalDelta() const { return m_position - m_pressPosition; }
    const Vector2& PressPosition() const { return m_pressPosition; }
    const Vector2& Position() const { return m_position; }
    float HeldSeconds(double now) const { return m_down ? float(now - m_pressTime) : 0.f; }
    // Held HoldTime or longer without having dragged.
    bool IsHolding(double now) const { return m_down && !m_dragging && HeldSeconds(now) >= HoldTime; }
    // The last release's movement from its press; empty before the first release.
    const Swipe& LastSwipe() const { return m_swipe; }
    // Real seconds the last released press lasted.
    float LastPressSeconds() const { return m_lastPressSeconds; }

  private:
    int m_pointerId = 0;
    bool m_down = false, m_dragging = false, m_pressedNow = false, m_releasedNow = false;
    Vector2 m_pressPosition{0}, m_position{0}, m_delta{0};
    double m_pressTime = 0;
    float m_lastPressSeconds = 0;
    Swipe m_swipe;
};

}  // namespace engine
