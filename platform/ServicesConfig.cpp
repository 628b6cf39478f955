/*
 * Turns the JSON text of a services file into a ServicesConfig and keeps one process-wide current
 * copy. Load reads the file's bytes and passes them to Parse, which starts from the defaults and
 * replaces the members it finds, while Reader checks types and turns a fault into a ContentError
 * with its position. Load and Current return references to the same stored object, so a later Load
 * or Set changes what earlier callers see through them. Nothing here locks that object.
 */
#include "platform/ServicesConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonLocator.h"
#include "engine/content/JsonText.h"
#include "platform/ads/AdSettings.h"

namespace platform {

namespace {

// Built with the defaults on the first call, so Current() has a usable answer even before any Load
// or Set.
ServicesConfig& Storage() {
    static ServicesConfig current;
    return current;
}

// Serves only the "known:" list in the error for a foreign member. The comparisons in Parse decide
// what is accepted, so a new member has to be added in both places.
constexpr const char* kMembers[] = {"country",
                                    "language",
                                    "device_model",
                                    "screen",
                                    "analytics_remote",
                                    "analytics_remote_delay_s",
                                    "remote_config",
                                    "remote_config_fault",
                                    "ads"};

// Reports a fault as the content loader does: file, line and column, the member's path, what is wrong.
class Reader {
  public:
    Reader(const std::string& text, const std::string& source) : m_text(text), m_source(source) {}

    // The steps in `where` lead from the document's root to the faulty value: {"remote_config",
    // "x"} is reported as "remote_config/x", and an empty path stands for the document itself.
    // Since this never returns, callers can use a value right after their check.
    [[noreturn]] void Fail(const std::vector<std::string>& where, const std::string& message) const {
        engine::TextPosition pos = engine::LocateJsonValue(m_text, where);
        std::string field;
        for (auto& w : where) field += (field.empty() ? "" : "/") + w;
        throw engine::ContentError(m_source, pos.line, pos.column, field, message);
    }

    nlohmann::json Document() const {
        nlohmann::json doc;
        if (auto error = engine::ParseJsonText(m_text, doc)) {
            engine::TextPosition pos = engine::OffsetToPosition(m_text, error->offset);
            throw engine::ContentError(m_source, pos.line, pos.column, "", error->message);
        }
        return doc;
    }

    std::string String(const nlohmann::json& v, const std::string& member) const {
        if (!v.is_string()) Fail({member}, "must be a string, not " + std::string(v.type_name()));
        return v.get<std::string>();
    }

    // Remote values are text on both services, so a number here is most likely a typo'd quote;
    // saying so is kinder than guessing how it should be written.
    std::map<std::string, std::string> StringMap(const nlohmann::json& v, const std::string& member) const {
        if (!v.is_object()) Fail({member}, "must be an object of strings");
        std::map<std::string, std::string> out;
        for (auto& [key, value] : v.items()) {
            // The path includes the key, so the position is that of the faulty entry and not of
            // the whole map.
            if (!value.is_string()) Fail({member, key}, "must be a string (write numbers in quotes, \"1\")");
            out[key] = value.get<std::string>();
        }
        return out;
    }

  private:
    // Both are references to the caller's strings, so a Reader must not outlive them; in Parse
    // they are its own arguments.
    const std::string& m_text;
    const std::string& m_source;
};

}  // namespace

ServicesConfig ServicesConfig::Parse(const std::string& text, const std::string& source) {
    Reader r(text, source);
    nlohmann::json doc = r.Document();
    if (!doc.is_object()) r.Fail({}, "a services file is one JSON object");

    ServicesConfig c;
    // Members that are absent keep their defaults. The JSON object iterates its keys in sorted
    // order, so of two faulty members the one first by name is reported.
    for (auto& [key, v] : doc.items()) {
        if (key == "country") {
            c.country = r.String(v, key);
        } else if (key == "language") {
            c.language = r.String(v, key);
        } else if (key == "device_model") {
            c.device_model = r.String(v, key);
        } else if (key == "screen") {
            // Gives 0 for whatever cannot be a size, which the test below refuses: 1080.5 is no
            // integer and becomes 0, and so does 100001. Unsigned values are compared at full
            // width first, because a huge one could turn negative as long long. Once the test has
            // passed, get<int> cannot overflow.
            auto pixels = [](const nlohmann::json& n) -> long long {
                if (n.is_number_unsigned()) return n.get<uint64_t>() > 100000 ? 0 : n.get<long long>();
                return n.is_number_integer() ? n.get<long long>() : 0;
            };
            if (!v.is_array() || v.size() != 2 || pixels(v[0]) <= 0 || pixels(v[1]) <= 0 ||
                pixels(v[0]) > 100000 || pixels(v[1]) > 100000)
                r.Fail({key}, "must be [width, height] in pixels, two integers from 1 to 100000");
            c.screen[0] = v[0].get<int>();
            c.screen[1] = v[1].get<int>();
        } else if (key == "analytics_remote") {
            c.analytics_remote = r.StringMap(v, key);
        } else if (key == "analytics_remote_delay_s") {
            // Written as a negated range, so that a value which compares false with everything
            // (NaN) would be refused too.
            if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 3600))
                r.Fail({key}, "must be a number of seconds from 0 to 3600");
            c.analytics_remote_delay_s = v.get<double>();
        } else if (key == "remote_config") {
            c.remote_config = r.StringMap(v, key);
        } else if (key == "remote_config_fault") {
            std::string f = r.String(v, key);
            if (f == "none")
                c.remote_config_fault = RemoteConfigFault::None;
            else if (f == "dependency")
                c.remote_config_fault = RemoteConfigFault::Dependency;
            else if (f == "fetch")
                c.remote_config_fault = RemoteConfigFault::Fetch;
            else
                r.Fail({key}, "must be \"none\", \"dependency\" or \"fetch\", not \"" + f + "\"");
        } else if (key == "ads") {
            // Read now, so that a fault in the section stops the run before it starts.
            try {
                // The result is dropped; the call is made for its exceptions, and the raw JSON is
                // what gets stored.
                AdSettings::Parse(v);
            } catch (const AdSettingsError& e) {
                // The error's path starts inside the section, so the member's own name goes in
                // front to make it a path from the root.
                std::vector<std::string> where = {key};
                where.insert(where.end(), e.where.begin(), e.where.end());
                r.Fail(where, e.message);
            }
            c.ads = v;
        } else {
            std::string known;
            for (const char* m : kMembers) known += (known.empty() ? "" : ", ") + std::string(m);
            r.Fail({key}, "not a member of the services file (known: " + known + ")");
        }
    }
    return c;
}

const ServicesConfig& ServicesConfig::Load(const std::string& path) {
    if (path.empty()) {
        Storage() = ServicesConfig{};
        return Storage();
    }
    // Binary mode keeps the bytes as they are on disk, so offsets in error messages match the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("services file " + path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Parse finishes before the assignment, so a file that throws leaves the former configuration
    // in force.
    Storage() = Parse(text.str(), path);
    return Storage();
}

const ServicesConfig& ServicesConfig::Current() {
    return Storage();
}

void ServicesConfig::Set(const ServicesConfig& config) {
    Storage() = config;
}

}  // namespace platform
