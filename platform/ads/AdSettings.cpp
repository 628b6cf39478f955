/*
 * Turns the ads JSON into settings and rejects whatever it does not recognise. Parse starts from
 * the defaults and overwrites just the members present, handing each format's object to
 * ReadFormat, which checks its numbers through Number. A wrong type, a number out of range or an
 * unknown name ends in Fail, which throws with the path of the member at fault. The result is
 * built in a local object, so a caller gets complete settings or an exception.
 */
#include "platform/ads/AdSettings.h"

#include <stdexcept>

#include "engine/core/FieldRange.h"

namespace platform {

namespace {

[[noreturn]] void Fail(std::vector<std::string> where, const std::string& what) {
    throw AdSettingsError(what, std::move(where));
}

// Both bounds are allowed values. A fill of 1.5 under "interstitial" fails with the path
// {"interstitial", "fill"}, while 0 and 1 pass.
double Number(const nlohmann::json& j, const std::string& name, const std::string& key, double lo,
              double hi) {
    if (!j.is_number()) Fail({name, key}, name + "." + key + " must be a number");
    double v = j.get<double>();
    if (v < lo || v > hi)
        Fail({name, key}, name + "." + key + " must be between " + engine::ShortNumber(lo) + " and " +
                              engine::ShortNumber(hi));
    return v;
}

// The two flags decide which members exist for a format. A banner is read with both false, so its
// "show_s" drops to the last branch and is reported as unknown, with a list of known names built
// from the same flags.
void ReadFormat(const nlohmann::json& j, const std::string& name, bool rewarded, bool shown,
                AdSettings::Format& out) {
    if (!j.is_object()) Fail({name}, name + " must be an object");
    for (auto& [key, value] : j.items()) {
        if (key == "fill")
            out.fill = Number(value, name, key, 0, 1);
        else if (key == "load_s")
            out.load_s = Number(value, name, key, 0, 3600);
        else if (key == "show_s" && shown)
            out.show_s = Number(value, name, key, 0, 3600);
        else if (key == "complete" && rewarded)
            out.complete = Number(value, name, key, 0, 1);
        else
            Fail({name, key}, "unknown member " + name + "." + key + " (known: fill, load_s" +
                                  (shown ? ", show_s" : "") + (rewarded ? ", complete" : "") + ")");
    }
}

}  // namespace

AdSettings AdSettings::Parse(const nlohmann::json& ads) {
    AdSettings s;
    // A null section is valid and yields the defaults.
    if (ads.is_null()) return s;
    if (!ads.is_object()) Fail({}, "must be an object");
    for (auto& [key, value] : ads.items()) {
        if (key == "interstitial") {
            ReadFormat(value, key, false, true, s.interstitial);
        } else if (key == "rewarded") {
            ReadFormat(value, key, true, true, s.rewarded);
        } else if (key == "banner") {
            ReadFormat(value, key, false, false, s.banner);
        } else if (key == "faults") {
            if (!value.is_array()) Fail({key}, "faults must be an array of names");
            for (size_t i = 0; i < value.size(); ++i) {
                const nlohmann::json& f = value[i];
                // An entry that is not a string becomes empty text, which matches no fault name
                // and so reaches the error below. For ["load_error", 7] the path is {"faults",
                // "1"}.
                std::string n = f.is_string() ? f.get<std::string>() : "";
                if (n == "load_error")
                    s.load_error = true;
                else if (n == "show_error")
                    s.show_error = true;
                else if (n == "double_callback")
                    s.double_callback = true;
                else if (n == "lost_callback")
                    s.lost_callback = true;
                else if (n == "foreign_thread")
                    s.foreign_thread = true;
                else if (n == "init_error")
                    s.init_error = true;
                else
                    Fail({key, std::to_string(i)}, "unknown fault " + f.dump() +
                                                       " (known: load_error, show_error, double_callback, "
                                                       "lost_callback, foreign_thread, "
                                                       "init_error)");
            }
        } else {
            Fail({key}, "unknown member " + key + " (known: interstitial, rewarded, banner, faults)");
        }
    }
    return s;
}

}  // namespace platform
