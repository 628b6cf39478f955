#pragma once
// The phone the game believes it runs on: an Android device whose model, screen, locale language
// and country come from the services file. Read by the country lookups of the ad configuration and
// by whatever needs the screen size.

#include <optional>
#include <string>

namespace platform {

class DeviceInfo {
  public:
    enum class OS { Android, IOS, Other };
    struct Locale {
        std::string language;
        std::string country;
    };

    static OS Platform() { return OS::Android; }
    static std::string Model();
    static int ScreenWidth();
    static int ScreenHeight();
    // The system's default locale; none when the services file sets an empty country and language.
    static std::optional<Locale> DefaultLocale();
};

}  // namespace platform
