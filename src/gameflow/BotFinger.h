#pragma once
// One finger of a bot, acting as a person's does: through engine::Input at screen pixels (origin
// bottom-left), the same routing a device's touches take. It taps a point, a widget at the centre of
// its rectangle or a scene object where a camera shows it; presses and holds; holds for a time;
// drags along a screen path; swipes. A timed gesture advances in Tick, on the clock the caller
// passes; it must be the clock the gesture's `now` was read from (a level bot's fingers run on game
// time, a screen bot's on real time, so that a paused game can still be answered). A new gesture
// lifts the finger first when it is down.

#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Camera;
class Component;
class Transform;
}  // namespace engine

class BotFinger {
  public:
    explicit BotFinger(int pointerId) : m_id(pointerId) {}

    int PointerId() const { return m_id; }
    bool IsDown() const { return m_down; }
    // A timed gesture (hold, drag, swipe) is under way.
    bool Busy() const { return m_gesture != Gesture::None; }
    engine::Vector2 Position() const { return m_at; }

    // Down until Lift.
    void Press(const engine::Vector2& at);
    void MoveTo(const engine::Vector2& at);
    // Up where it is; nothing when it is up.
    void Lift();
    // Down now and up the next frame.
    void Tap(const engine::Vector2& at);
    // A tap at the centre of the widget's screen rectangle; false when it has none.
    bool TapWidget(const engine::Component& widget);
    // A tap where camera shows the object's position; false when it is behind the camera or off
    // the screen.
    bool TapObject(const engine::Transform& object, const engine::Camera& camera);
    // Where camera shows a world point, when it is on screen.
    static bool ScreenPoint(const engine::Camera& camera, const engine::Vector3& world, engine::Vector2& out);

    // Down at `at` for `seconds`, then up.
    void Hold(const engine::Vector2& at, double seconds, double now);
    // Down at the path's first point, along it at an even speed in `seconds`, up at its last.
    void Drag(std::vector<engine::Vector2> path, double seconds, double now);
    // A quick drag from `from` to `to`.
    void Swipe(const engine::Vector2& from, const engine::Vector2& to, double now, double seconds = 0.12);
    // Advances a timed gesture; call once a frame.
    void Tick(double now);

  private:
    enum class Gesture { None, Hold, Drag };
    engine::Vector2 PointAlongPath(double fraction) const;

    int m_id;
    bool m_down = false;
    engine::Vector2 m_at{0};
    Gesture m_gesture = Gesture::None;
    double m_start = 0;
    double m_seconds = 0;
    std::vector<engine::Vector2> m_path;
};
