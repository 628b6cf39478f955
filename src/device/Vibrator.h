#pragma once
// The haptic calls of game code. Each first checks the player's vibration switch
// (User.VibratorEnable) and does nothing when it is off; light vibrations go through VibratorAndroid,
// which limits how often one may start. PlatformVibrate is the exception: the phone's plain
// vibration, which the switch does not silence (the game flow controller's failure buzz).

class Vibrator {
  public:
    static void VibratorMedium();
    static void VibratorLight();
    static void ImpactLight();
    static void VibratorDraw();
    static void Vibrate();
    static void VibratorHeavy() {}
    static void VibrateDefault() {}
    static void PlatformVibrate();

  private:
    static bool Enabled();
};
