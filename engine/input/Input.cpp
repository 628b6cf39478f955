/*
 * Free functions that forward to the one InputSystem, so game code needs no reference to the
 * engine. InputSystem::Get throws std::logic_error while no instance exists, and so do these
 * calls.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine::Input {

void Press(int pointerId, const Vector2& screenPoint) {
    InputSystem::Get().Press(pointerId, screenPoint);
}
void Move(int pointerId, const Vector2& screenPoint) {
    InputSystem::Get().Move(pointerId, screenPoint);
}
void Release(int pointerId, const Vector2& screenPoint) {
    InputSystem::Get().Release(pointerId, screenPoint);
}
void Cancel(int pointerId) {
    InputSystem::Get().Cancel(pointerId);
}
// Notches given before the next frame starts are added together.
void Scroll(float notches) {
    InputSystem::Get().Scroll(notches);
}
void Back() {
    InputSystem::Get().Back();
}
bool BackPressed() {
    return InputSystem::Get().BackPressed();
}
int AddBackListener(std::function<void()> fn) {
    return InputSystem::Get().BackEvent().AddListener(std::move(fn));
}
void RemoveBackListener(int handle) {
    InputSystem::Get().BackEvent().RemoveListener(handle);
}

int TouchCount() {
    return InputSystem::Get().TouchCount();
}
// Valid indices run from 0 to TouchCount() - 1; others throw std::out_of_range.
Touch GetTouch(int index) {
    return InputSystem::Get().GetTouch(index);
}

// Only the primary button exists: a touch screen has no other.
bool GetMouseButton(int button) {
    return button == 0 && InputSystem::Get().PrimaryHeld();
}
bool GetMouseButtonDown(int button) {
    return button == 0 && InputSystem::Get().PrimaryDown();
}
bool GetMouseButtonUp(int button) {
    return button == 0 && InputSystem::Get().PrimaryUp();
}
Vector2 MousePosition() {
    return InputSystem::Get().MousePosition();
}

// Scales this frame's totals by AxisSensitivity: a primary pointer that moved 30 pixels right
// gives 3 on "Mouse X", and one wheel notch gives 0.1. An unknown name logs an error and returns
// 0.
float GetAxis(std::string_view name) {
    InputSystem& in = InputSystem::Get();
    if (name == "Mouse X") return in.MouseDelta().x * AxisSensitivity;
    if (name == "Mouse Y") return in.MouseDelta().y * AxisSensitivity;
    if (name == "Mouse ScrollWheel") return in.ScrollDelta() * AxisSensitivity;
    Log::Error("unknown input axis \"{}\"", name);
    return 0;
}

int AddFingerUpListener(std::function<void(const Finger&)> fn) {
    return InputSystem::Get().FingerUp().AddListener(std::move(fn));
}
// Takes the handle that AddFingerUpListener returned; a listener that captures an object should be
// removed before that object goes away.
void RemoveFingerUpListener(int handle) {
    InputSystem::Get().FingerUp().RemoveListener(handle);
}

}  // namespace engine::Input
