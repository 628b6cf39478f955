#pragma once
// Questions about the phone that screen layout depends on. UIRectLayout asks whether the screen has
// a notch that covers the top corners.

class DeviceUtil {
  public:
    // True for the notched iPhone models and for the screen sizes of notched phones, in either
    // orientation.
    static bool IsIphoneXDevice();
};
