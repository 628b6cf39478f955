/*
 * Checks the model name's prefix first, then exact screen sizes in pixels; a phone that matches
 * neither counts as having no notch.
 */
#include "screens/DeviceUtil.h"

#include <string>

#include "platform/device/DeviceInfo.h"

bool DeviceUtil::IsIphoneXDevice() {
    std::string model = platform::DeviceInfo::Model();
    if (model.starts_with("iPhone10") || model.starts_with("iPhone11")) return true;
    int w = platform::DeviceInfo::ScreenWidth(), h = platform::DeviceInfo::ScreenHeight();
    return (w == 2436 && h == 1125) || (w == 1125 && h == 2436) || (w == 720 && h == 1560) ||
           (w == 1560 && h == 720);
}
