#pragma once
// A camera shake with a white flash, put on a level's camera by content. Each frame of a shake
// yaws the camera by a random amount that decays with the remaining duration; calls made while a
// shake runs add to it instead of starting another.

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

class CameraShake : public engine::Component {
public:
    engine::Renderer* Flash = nullptr;  // a full-view white sprite
    bool debugMode = false;
    float shakeAmount = 0;   // degrees
    float shakeDuration = 0;
    float shakePercentage = 0;
    float startAmount = 0;
    float startDuration = 0;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5;
    float defaultShake = 0;
    float defaultDuration = 0;
    float cameraXRot = 0;

    void Start() override;
    void ShakeCamera();
    void ShakeCamera(float amount, float duration);
    void ShakeIt();

private:
    void BeginShake();
    engine::Routine Shake();
    void SetFlash(bool on);
};
