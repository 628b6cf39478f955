#pragma once
// How the stand-ins of platform/ behave in this run, read from the services file (--services FILE):
// the device's locale, model and screen, the analytics service's remote values and their delay, the
// remote configuration values and the fault to inject into that service, and the ad mediation
// settings (kept as raw JSON for the advertising stand-in). The app loads it once before the engine
// is created; every stand-in reads Current(). Tests set their own with Set().

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class ServicesConfig {
  public:
    enum class RemoteConfigFault { None, Dependency, Fetch };

    std::string country = "US";
    std::string language = "en";
    std::string device_model = "Pixel 7";
    int screen[2] = {1080, 1920};
    std::map<std::string, std::string> analytics_remote;
    double analytics_remote_delay_s = 1.0;
    std::map<std::string, std::string> remote_config;
    RemoteConfigFault remote_config_fault = RemoteConfigFault::None;
    nlohmann::json ads = nlohmann::json::object();

    // Reads the file at path and makes it the current configuration; an empty path gives the
    // defaults. A broken file throws engine::ContentError naming the file, the position and the
    // member at fault (every member, the "ads" section's included, is checked here); a file that
    // cannot be read, std::runtime_error.
    static const ServicesConfig& Load(const std::string& path);
    // The configuration a services file's text describes; `source` names the file in error messages.
    static ServicesConfig Parse(const std::string& text, const std::string& source = "services file");

    static const ServicesConfig& Current();
    static void Set(const ServicesConfig& config);
};

}  // namespace platform
