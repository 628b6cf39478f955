#include "platform/ServicesConfig.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {

ServicesConfig& Storage() {
    static ServicesConfig current;
    return current;
}

constexpr const char* kMembers[] = {"country",
                                    "language",
                                    "device_model",
                                    "screen",
                                    "analytics_remote",
                                    "analytics_remote_delay_s",
                                    "remote_config",
                                    "remote_config_fault",
                                    "ads"};

[[noreturn]] void Fail(const std::string& source, const std::string& member, const std::string& message) {
    throw std::runtime_error(source + ": \"" + member + "\" " + message);
}

std::string String(const nlohmann::json& v, const std::string& source, const std::string& member) {
    if (!v.is_string()) Fail(source, member, "must be a string, not " + std::string(v.type_name()));
    return v.get<std::string>();
}

// Remote values are text on both services, so a number here is most likely a typo'd quote; saying so
// is kinder than guessing how it should be written.
std::map<std::string, std::string> StringMap(const nlohmann::json& v, const std::string& source,
                                             const std::string& member) {
    if (!v.is_object()) Fail(source, member, "must be an object of strings");
    std::map<std::string, std::string> out;
    for (auto& [key, value] : v.items()) {
        if (!value.is_string())
            Fail(source, member + "." + key, "must be a string (write numbers in quotes, \"1\")");
        out[key] = value.get<std::string>();
    }
    return out;
}

}  // namespace

ServicesConfig ServicesConfig::Parse(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(source + ": not valid JSON: " + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error(source + ": must be one JSON object");

    ServicesConfig c;
    for (auto& [key, v] : doc.items()) {
        if (key == "country") {
            c.country = String(v, source, key);
        } else if (key == "language") {
            c.language = String(v, source, key);
        } else if (key == "device_model") {
            c.device_model = String(v, source, key);
        } else if (key == "screen") {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
                v[0].get<long long>() <= 0 || v[1].get<long long>() <= 0 || v[0].get<long long>() > 100000 ||
                v[1].get<long long>() > 100000)
                Fail(source, key, "must be [width, height] in pixels, two positive integers");
            c.screen[0] = v[0].get<int>();
            c.screen[1] = v[1].get<int>();
        } else if (key == "analytics_remote") {
            c.analytics_remote = StringMap(v, source, key);
        } else if (key == "analytics_remote_delay_s") {
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
                Fail(source, key, "must be a number of seconds, 0 or more");
            c.analytics_remote_delay_s = v.get<double>();
        } else if (key == "remote_config") {
            c.remote_config = StringMap(v, source, key);
        } else if (key == "remote_config_fault") {
            std::string f = String(v, source, key);
            if (f == "none")
                c.remote_config_fault = RemoteConfigFault::None;
            else if (f == "dependency")
                c.remote_config_fault = RemoteConfigFault::Dependency;
            else if (f == "fetch")
                c.remote_config_fault = RemoteConfigFault::Fetch;
            else
                Fail(source, key, "must be \"none\", \"dependency\" or \"fetch\", not \"" + f + "\"");
        } else if (key == "ads") {
            if (!v.is_object()) Fail(source, key, "must be an object");
            c.ads = v;
        } else {
            std::string known;
            for (const char* m : kMembers) known += (known.empty() ? "" : ", ") + std::string(m);
            Fail(source, key, "is not a member of the services file (known: " + known + ")");
        }
    }
    return c;
}

const ServicesConfig& ServicesConfig::Load(const std::string& path) {
    if (path.empty()) {
        Storage() = ServicesConfig{};
        return Storage();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("services file " + path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    Storage() = Parse(text.str(), "services file " + path);
    return Storage();
}

const ServicesConfig& ServicesConfig::Current() {
    return Storage();
}

void ServicesConfig::Set(const ServicesConfig& config) {
    Storage() = config;
}

}  // namespace platform
