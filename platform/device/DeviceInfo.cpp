/*
 * Answers device questions from the current services configuration, read afresh on each call.
 */
#include "platform/device/DeviceInfo.h"

#include "platform/ServicesConfig.h"

namespace platform {

std::string DeviceInfo::Model() {
    return ServicesConfig::Current().device_model;
}
int DeviceInfo::ScreenWidth() {
    return ServicesConfig::Current().screen[0];
}
int DeviceInfo::ScreenHeight() {
    return ServicesConfig::Current().screen[1];
}

std::optional<DeviceInfo::Locale> DeviceInfo::DefaultLocale() {
    const ServicesConfig& c = ServicesConfig::Current();
    // One of the two is enough: country "DE" with no language gives a locale whose language is
    // empty.
    if (c.country.empty() && c.language.empty()) return std::nullopt;
    return Locale{c.language, c.country};
}

}  // namespace platform
