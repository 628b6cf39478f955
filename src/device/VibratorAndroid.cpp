/*
 * Sends vibration requests to the native bridge on Android, under the name of its own object. The
 * flag m_isVibratoring works as a gate: true means a light shake may start, PlayLightShake closes
 * it and the delayed EndLightShake opens it again.
 */
#include "device/VibratorAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Test2Quenta.h"

VibratorAndroid* VibratorAndroid::Instance = nullptr;

void VibratorAndroid::Awake() {
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void VibratorAndroid::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VibratorAndroid::PlayLightShake() {
    m_isVibratoring = false;
    if (platform::DeviceInfo::Platform() == platform::DeviceInfo::OS::Android)
        platform::Test2Quenta::GetInstance(GetGameObject().GetName()).SetVibrator({15, 30}, -1);
    // The text has to match the operation registered below. With a delay of 0.15, a shake at 0 s
    // makes ShowLightShake ignore a call at 0.10 s and accept one at 0.20 s.
    Invoke("EndLightShake", vibratorTimeDelay);
}

void VibratorAndroid::ShowLightShake() {
    if (m_isVibratoring) PlayLightShake();
}

void VibratorAndroid::Vibrator(int64_t time, int amplitude) {
    if (platform::DeviceInfo::Platform() != platform::DeviceInfo::OS::Android) return;
    platform::Test2Quenta::GetInstance(GetGameObject().GetName()).SetVibrator({time, int64_t(amplitude)}, -1);
}

ENGINE_REGISTER_TYPE(VibratorAndroid, engine::Component, "VibratorAndroid") {
    type.Field("vibratorTimeDelay", &VibratorAndroid::vibratorTimeDelay, engine::FieldRange::Seconds());
    type.Operation("EndLightShake", &VibratorAndroid::EndLightShake);
    type.Operation("PlayLightShake", &VibratorAndroid::PlayLightShake);
}
