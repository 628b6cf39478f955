#include "device/Vibrator.h"

#include "engine/core/Log.h"
#include "foundation/Game.h"
#include "foundation/User.h"

void Vibrator::VibratorMedium() {
    if (!GGame::Game::User().VibratorEnable.Value()) return;
    engine::Log::Info("vibrate: medium");
}

void Vibrator::PlatformVibrate() { engine::Log::Info("vibrate: default"); }
