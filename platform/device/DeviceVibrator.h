#pragma once
// The phone's default vibration, the plain call that ignores the game's own switch (the game flow
// controller's failure buzz and Vibrator.Vibrate). Headless it is logged and counted.

namespace platform {

class DeviceVibrator {
  public:
    static void Vibrate();
    static int Count();
    static void ResetForTests();
};

}  // namespace platform
