#pragma once
// The scene object that hands short vibrations to the app's native vibration bridge and keeps a
// light vibration from starting again within vibratorTimeDelay. Called by Vibrator. The first
// instance becomes Instance and survives scene loads; a later one destroys itself.

#include <cstdint>

#include "engine/core/Component.h"

class VibratorAndroid : public engine::Component {
  public:
    static VibratorAndroid* Instance;

    bool m_isVibratoring = true;
    float vibratorTimeDelay = 0.15f;

    void Awake() override;
    void OnDestroy() override;

    void PlayLightShake();
    void ShowLightShake();
    void Vibrator(int64_t time, int amplitude);
    // The end of the light vibration's cool-down, called after vibratorTimeDelay.
    void EndLightShake() { m_isVibratoring = true; }
};
