#pragma once
// How the mediation SDK stand-in behaves, from the services file's "ads" section: per format the
// chance that a load fills, the load latency, how long a shown ad plays and, for rewarded videos, the
// chance that the viewer watches to the reward; and the faults injected into every request while
// they are listed. Without a section everything fills and every video is watched to the end.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A fault in the "ads" section: what() reads "services file: ads: <message>"; where is the path of
// the member at fault inside the section.
struct AdSettingsError : std::runtime_error {
    AdSettingsError(std::string message_, std::vector<std::string> where_)
        : std::runtime_error("services file: ads: " + message_),
          message(std::move(message_)),
          where(std::move(where_)) {}
    std::string message;
    std::vector<std::string> where;
};

struct AdSettings {
    struct Format {
        double fill = 1.0;
        double load_s = 0.5;
        double show_s = 0;
        double complete = 1.0;
    };
    Format interstitial{1.0, 0.5, 5, 1.0};
    Format rewarded{1.0, 0.5, 15, 1.0};
    Format banner{1.0, 0.5, 0, 1.0};
    // Every load fails with an error.
    bool load_error = false;
    // Every show fails (a banner's failure is a load failure).
    bool show_error = false;
    // The event that ends a show is sent twice.
    bool double_callback = false;
    // The event that ends a show is never sent.
    bool lost_callback = false;
    // The event that ends a show is sent from a thread of the SDK's own, not the main thread.
    bool foreign_thread = false;
    // Every SDK start-up fails.
    bool init_error = false;

    // The settings an "ads" section describes; throws std::runtime_error naming the member at fault.
    static AdSettings Parse(const nlohmann::json& ads);
};

}  // namespace platform
