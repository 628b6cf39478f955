#pragma once
// The haptic call of game code: a medium vibration, only when the player's switch is on.

class Vibrator {
public:
    static void VibratorMedium();
    // The platform's plain vibration, which the player's switch does not silence.
    static void PlatformVibrate();
};
