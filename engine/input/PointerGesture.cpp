/*
 * Turns positions and times into press, drag and swipe state. Press resets that state, Move
 * updates it, and Release finishes through Move so the last step still counts; Move and Release
 * are ignored while nothing is held. TrackPrimary makes the same calls from polled button state,
 * clearing the one-frame flags first.
 */
#include "engine/input/PointerGesture.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

Swipe Swipe::OnScreen(const Vector2& from, const Vector2& to, const Vector2& screenSize) {
    // Each side counts as at least one pixel, so a zero-sized screen cannot cause a division by
    // zero.
    const Vector2 size(std::max(screenSize.x, 1.f), std::max(screenSize.y, 1.f));
    return {(to - from) / size};
}

SwipeDirection Swipe::Direction(float minLength) const {
    if (!Exceeds(minLength)) return SwipeDirection::None;
    if (std::fabs(Delta.x) >= std::fabs(Delta.y))
        return Delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return Delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void PointerGesture::Press(int pointerId, const Vector2& position, double time) {
    m_pointerId = pointerId;
    m_down = true;
    m_dragging = false;
    m_pressedNow = true;
    m_releasedNow = false;
    m_pressPosition = m_position = position;
    m_delta = Vector2(0);
    m_pressTime = time;
}

void PointerGesture::Move(const Vector2& position, double) {
    if (!m_down) return;
    m_delta = position - m_position;
    m_position = position;
    if (!m_dragging && glm::length(m_position - m_pressPosition) >= DragThreshold) m_dragging = true;
}

void PointerGesture::Release(const Vector2& position, double time) {
    if (!m_down) return;
    // Must run before m_down is cleared, or Move would return early and the swipe would end at the
    // previous position.
    Move(position, time);
    m_down = false;
    m_releasedNow = true;
    m_swipe = Swipe::Between(m_pressPosition, m_position);
    m_lastPressSeconds = float(time - m_pressTime);
}

void PointerGesture::Cancel() {
    m_down = m_dragging = false;
    m_delta = Vector2(0);
}

void PointerGesture::TrackPrimary() {
    const double now = Time::RealtimeSinceStartup();
    m_pressedNow = m_releasedNow = false;
    m_delta = Vector2(0);
    const Vector2 position = Input::MousePosition();
    // A pointer already held when tracking begins counts as pressed where it is now.
    if (Input::GetMouseButtonDown(0) || (!m_down && Input::GetMouseButton(0)))
        Press(Input::MouseId, position, now);
    // Also runs right after a new press, so a button pressed and released within one frame sets
    // both flags.
    if (m_down) {
        if (Input::GetMouseButton(0)) {
            Move(position, now);
        } else {
            Release(position, now);
        }
    }
}

}  // namespace engine
