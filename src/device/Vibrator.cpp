/*
 * Checks the player's switch, then forwards to VibratorAndroid or straight to the platform. The
 * light calls share VibratorMedium and so one cool-down.
 */
#include "device/Vibrator.h"

#include "device/VibratorAndroid.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "platform/device/DeviceVibrator.h"

bool Vibrator::Enabled() {
    return GGame::Game::User().VibratorEnable.Value();
}

void Vibrator::VibratorMedium() {
    if (!Enabled() || !VibratorAndroid::Instance) return;
    VibratorAndroid::Instance->ShowLightShake();
}

void Vibrator::VibratorLight() {
    VibratorMedium();
}

void Vibrator::ImpactLight() {
    VibratorMedium();
}

// Calls Vibrator directly, so the light shake's cool-down neither blocks it nor is started by it.
void Vibrator::VibratorDraw() {
    if (!Enabled() || !VibratorAndroid::Instance) return;
    VibratorAndroid::Instance->Vibrator(5, 25);
}

void Vibrator::Vibrate() {
    if (!Enabled()) return;
    platform::DeviceVibrator::Vibrate();
}

void Vibrator::PlatformVibrate() {
    platform::DeviceVibrator::Vibrate();
}
