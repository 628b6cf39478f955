/*
 * Shakes the camera's yaw in a routine whose strength fades with the remaining duration, while a
 * white sprite flashes over the view. The ShakeCamera calls set the start values and BeginShake
 * starts the routine unless one is running; a running one reads the same fields each frame and so
 * takes on new values at once. Start must have run before ShakeIt, which replays the amounts
 * stored there.
 */
#include "gameflow/CameraShake.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

void CameraShake::Start() {
    if (debugMode) ShakeCamera();
    defaultShake = shakeAmount;
    defaultDuration = shakeDuration;
    cameraXRot = GetTransform().LocalEulerAngles().x;
}

void CameraShake::ShakeCamera() {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    BeginShake();
}

void CameraShake::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    shakeDuration += duration;
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    BeginShake();
}

// Zeroed first because the ShakeCamera overload adds to what is left; the sum is then exactly the
// stored defaults.
void CameraShake::ShakeIt() {
    shakeAmount = 0;
    shakeDuration = 0;
    ShakeCamera(defaultShake, defaultDuration);
}

void CameraShake::BeginShake() {
    // A running shake simply goes on with the larger values.
    if (!isRunning) StartRoutine(Shake());
}

void CameraShake::SetFlash(bool on) {
    if (!Flash) return;
    // Ends a fade still running on the sprite, which would otherwise go on changing its colour.
    engine::Tweens::Kill(Flash->GetGameObject());
    Flash->GetGameObject().SetActive(on);
}

engine::Routine CameraShake::Shake() {
    isRunning = true;
    if (Flash) {
        SetFlash(true);
        Flash->Color = engine::Color(1, 1, 1, 1);
        engine::Tweens::Color(*Flash, engine::Color(1, 1, 1, 0.5f), 0.6f).OnComplete([this] { SetFlash(false); });
    }
    // Each step waits for its frame first, so calls made in the same frame as the start add up
    // before the first step, and a shake too short to run ends in the frame it began.
    while (shakeDuration > 0.01f) {
        co_await engine::NextFrame();
        float dt = engine::Time::DeltaTime();
        float yaw = engine::Random::InsideUnitSphere().y * shakeAmount;
        shakePercentage = startDuration > 0 ? shakeDuration / startDuration : 0;
        shakeAmount = startAmount * shakePercentage;
        // The duration shrinks by a share of itself, not by dt: with dt 0.02 a duration of 1
        // becomes 0.89, then about 0.79. The min keeps a long frame from taking it below zero.
        shakeDuration -= shakeDuration * std::min(1.f, dt * 5.5f);
        // Pitch stays at the value read in Start and roll at 0, so only the yaw moves.
        engine::Quaternion target = engine::Quat::Euler(cameraXRot, yaw, 0);
        if (smooth)
            GetTransform().SetLocalRotation(engine::Quat::Slerp(GetTransform().LocalRotation(), target, dt * smoothAmount));
        else
            GetTransform().SetLocalRotation(target);
    }
    // A shake shorter than the 0.6 second fade takes the flash away here.
    SetFlash(false);
    isRunning = false;
}

ENGINE_REGISTER_TYPE(CameraShake, void, "CameraShake") {
    type.Field("Flash", &CameraShake::Flash);
    type.Field("debugMode", &CameraShake::debugMode);
    type.Field("shakeAmount", &CameraShake::shakeAmount, engine::FieldRange::Size());
    type.Field("shakeDuration", &CameraShake::shakeDuration, engine::FieldRange::Seconds());
    type.Field("smooth", &CameraShake::smooth);
    type.Field("smoothAmount", &CameraShake::smoothAmount);
    type.Operation("ShakeIt", static_cast<void (CameraShake::*)()>(&CameraShake::ShakeIt));
    type.Operation("ShakeCamera", static_cast<void (CameraShake::*)()>(&CameraShake::ShakeCamera));
}
