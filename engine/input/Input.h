#pragma once
// Input as game code polls it, and the injection calls that feed it. Touches and the mouse are one
// pointer model: the mouse (pointer MouseId) shows up as a touch while its button is held, and the
// primary pointer (the first one down when none was) is mouse button 0, so code that reads only
// touches or only the mouse works with both.
//
// Press, Move, Release, Cancel and Scroll are queued and applied at the next frame's start, then
// routed like a device's events; the window front end, bots and tests all inject through them. A
// command that would undo a change made in the same frame (a release of a pointer pressed this
// frame) waits for the next frame, so every press is seen for at least one frame.
//
// Screen positions are pixels from the bottom-left corner, y up.

#include <functional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0;
    int tapCount = 1;
};

// A lifted pointer, as the finger-up broadcast reports it.
struct Finger {
    int Index = 0;
    Vector2 StartScreenPosition{0};
    Vector2 ScreenPosition{0};
    float Age = 0;  // seconds of real time since the press
};

namespace Input {

inline constexpr int MouseId = -1;
// Pixels of the "Mouse X" / "Mouse Y" axes per axis unit, and wheel notches per "Mouse ScrollWheel" unit.
inline constexpr float AxisSensitivity = 0.1f;

void Press(int pointerId, const Vector2& screenPoint);
// A held pointer drags; the mouse moves without a button too (hover).
void Move(int pointerId, const Vector2& screenPoint);
void Release(int pointerId, const Vector2& screenPoint);
void Cancel(int pointerId);
void Scroll(float notches);
// The device's back action (Escape on the desktop): true for the whole next frame, and the back
// listeners run in that frame's pointer step, before Update. The pause screen listens to it.
void Back();

int TouchCount();
Touch GetTouch(int index);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 MousePosition();
// "Mouse X", "Mouse Y": the primary pointer's movement this frame; "Mouse ScrollWheel": the wheel.
float GetAxis(std::string_view name);
bool BackPressed();
// The handle removes the listener.
int AddBackListener(std::function<void()> fn);
void RemoveBackListener(int handle);

// Every lifted pointer, anywhere on screen. The handle removes the listener.
int AddFingerUpListener(std::function<void(const Finger&)> fn);
void RemoveFingerUpListener(int handle);

}  // namespace Input

}  // namespace engine
