/*
 * Turns a bot's gestures into press, move and release calls on engine::Input for one pointer id.
 * Press, MoveTo and Lift are the steps that reach the input, and the taps and timed gestures are
 * built on them. Hold and Drag record a start time and a length; Tick then turns the caller's
 * clock into a fraction of that length, moves a dragging finger and lifts it once the fraction
 * reaches 1.
 */
#include "gameflow/BotFinger.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void BotFinger::Press(const engine::Vector2& at) {
    Lift();
    m_gesture = Gesture::None;
    engine::Input::Press(m_id, at);
    m_down = true;
    m_at = at;
}

// With the finger up only the stored position changes, and the input hears nothing.
void BotFinger::MoveTo(const engine::Vector2& at) {
    if (m_down) engine::Input::Move(m_id, at);
    m_at = at;
}

void BotFinger::Lift() {
    m_gesture = Gesture::None;
    if (!m_down) return;
    engine::Input::Release(m_id, m_at);
    m_down = false;
}

void BotFinger::Tap(const engine::Vector2& at) {
    Press(at);
    // Queued behind the press, so the input applies it a frame later: a click.
    Lift();
}

bool BotFinger::TapWidget(const engine::Component& widget) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    Tap(rect->ScreenRect().Center());
    return true;
}

bool BotFinger::ScreenPoint(const engine::Camera& camera, const engine::Vector3& world,
                            engine::Vector2& out) {
    engine::Vector3 p = camera.WorldToScreenPoint(world);
    if (p.z <= 0) return false;  // behind the camera
    // The far edges are exclusive: on a screen 1080 pixels wide x = 1079.5 passes and 1080 does
    // not.
    if (p.x < 0 || p.y < 0 || p.x >= float(engine::Screen::Width()) || p.y >= float(engine::Screen::Height()))
        return false;
    out = {p.x, p.y};
    return true;
}

bool BotFinger::TapObject(const engine::Transform& object, const engine::Camera& camera) {
    engine::Vector2 at;
    if (!ScreenPoint(camera, object.Position(), at)) return false;
    Tap(at);
    return true;
}

void BotFinger::Hold(const engine::Vector2& at, double seconds, double now) {
    Press(at);
    m_gesture = Gesture::Hold;
    m_start = now;
    m_seconds = seconds;
}

void BotFinger::Drag(std::vector<engine::Vector2> path, double seconds, double now) {
    if (path.empty()) return;
    // Press clears the gesture, so the drag's own state is set after it.
    Press(path.front());
    m_path = std::move(path);
    m_gesture = Gesture::Drag;
    m_start = now;
    m_seconds = seconds;
}

void BotFinger::Swipe(const engine::Vector2& from, const engine::Vector2& to, double now, double seconds) {
    Drag({from, to}, seconds, now);
}

engine::Vector2 BotFinger::PointAlongPath(double fraction) const {
    float total = 0;
    for (size_t i = 1; i < m_path.size(); ++i) total += glm::length(m_path[i] - m_path[i - 1]);
    // A single point, or equal points, gives no length to divide by.
    if (total <= 0) return m_path.back();
    // For (0,0), (30,0), (30,10) the total is 40; a fraction of 0.875 leaves 35, the first piece
    // takes 30, and 5 of the next 10 gives (30,5).
    float left = float(std::clamp(fraction, 0.0, 1.0)) * total;
    for (size_t i = 1; i < m_path.size(); ++i) {
        float piece = glm::length(m_path[i] - m_path[i - 1]);
        if (left <= piece && piece > 0) return m_path[i - 1] + (m_path[i] - m_path[i - 1]) * (left / piece);
        left -= piece;
    }
    return m_path.back();
}

void BotFinger::Tick(double now) {
    if (m_gesture == Gesture::None) return;
    const double fraction = m_seconds > 0 ? (now - m_start) / m_seconds : 1.0;
    // Moved before the lift, so a frame that overshoots the end still releases at the path's last
    // point.
    if (m_gesture == Gesture::Drag) MoveTo(PointAlongPath(fraction));
    if (fraction >= 1) Lift();
}
