/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file in the data folder. Calls that read or change them go through LoadIfNeeded first, and each
 * change rewrites the whole file through Save. Ids come from nextId and FreeId, which keep them
 * unique within the schedule. The launch intent is separate: it lives in memory alone and is not
 * saved. Nothing here fires a notification; it just stores the schedule.
 */
#include "platform/device/Notifications.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/DataDir.h"

namespace platform {

namespace {

// loaded and loadedFrom tell which file the two lists mirror. nextId is where the search for a
// free id starts, not a promise that this id is free.
struct State {
    std::filesystem::path loadedFrom;
    bool loaded = false;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int nextId = 1;
    std::optional<NotificationIntent> launchIntent;
};

State& S() {
    static State s;
    return s;
}

// Ids are handed out from 1 up; far more than a lifetime of daily reminders, and small enough that
// the next id never overflows.
constexpr int kMaxId = 1'000'000'000;
constexpr int64_t kMaxTimeMs = 253402300799999;  // 9999-12-31T23:59:59.999Z
constexpr int64_t kMaxOffsetS = 18 * 3600;
// 3,153,600,000 seconds, which still fits easily in 64 bits after the conversion to milliseconds.
constexpr int64_t kMaxRepeatS = 100LL * 365 * 24 * 3600;

// A number of the file within [min, max], or def with one warning naming the file and the field.
int64_t Ranged(const nlohmann::json& j, const char* key, int64_t def, int64_t min, int64_t max,
               const std::filesystem::path& path) {
    if (!j.contains(key)) return def;
    const nlohmann::json& v = j.at(key);
    // Unsigned values are compared before the cast, because a huge one would wrap.
    // 18446744073709551615 cast to int64_t is -1, which would pass for a field that allows -1 to
    // 1.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u <= uint64_t(max) && int64_t(u) >= min) return int64_t(u);
    } else if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        if (n >= min && n <= max) return n;
    }
    // Reached by numbers out of range and by other types; 3.5 is no integer and ends here too. A
    // missing field returned above without a warning.
    engine::Log::Warn("notifications: {}: \"{}\" is {}, not a whole number from {} to {}; using {}",
                      path.string(), key, v.dump(), min, max, def);
    return def;
}

// The smallest id from `from` up (wrapping to 1 after kMaxId) that no scheduled notification has.
int FreeId(const std::vector<ScheduledNotification>& scheduled, int from) {
    auto used = [&](int id) {
        return std::any_of(scheduled.begin(), scheduled.end(), [&](auto& n) { return n.id == id; });
    };
    // A start outside the range becomes 1. With ids 3 and 4 taken and from = 3, the result is 5.
    // The search ends as long as the list holds fewer than kMaxId entries.
    int id = from >= 1 && from <= kMaxId ? from : 1;
    while (used(id)) id = id >= kMaxId ? 1 : id + 1;
    return id;
}

std::filesystem::path FilePath() {
    // An empty path stands for "no data folder": LoadIfNeeded then starts with empty lists and
    // Save does nothing.
    return DataDir::IsOpen() ? DataDir::Path() / "notifications.json" : std::filesystem::path();
}

// LoadIfNeeded reads these same keys, so a renamed key must be changed in both places.
nlohmann::ordered_json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"can_bypass_dnd", c.canBypassDnd},
            {"can_show_badge", c.canShowBadge},
            {"enable_lights", c.enableLights},
            {"enable_vibration", c.enableVibration},
            {"vibration_pattern", c.vibrationPattern},
            {"lock_screen_visibility", c.lockScreenVisibility}};
}

// "fire_time" is there for human readers; loading uses "fire_time_utc_ms" and "local_offset_s".
// The repeat interval is stored in seconds, so a daily 86400000 ms is written as 86400.
nlohmann::ordered_json ToJson(const ScheduledNotification& n) {
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"large_icon", n.largeIcon},
            {"fire_time", Notifications::FormatLocal(n.fireTimeUtcMs, n.localOffsetSeconds)},
            {"fire_time_utc_ms", n.fireTimeUtcMs},
            {"local_offset_s", n.localOffsetSeconds},
            {"repeat_interval_s", n.repeatIntervalMs / 1000},
            {"channel", n.channel}};
}

// The schedule written by an earlier run is the OS's memory; a damaged file is reported and
// replaced, since the game rebuilds its reminders on every start anyway.
void LoadIfNeeded() {
    State& s = S();
    std::filesystem::path path = FilePath();
    // The lists are read again when the data folder changes, which replaces what was held for the
    // old one.
    if (s.loaded && s.loadedFrom == path) return;
    // Set before reading, so a damaged file is reported once and not parsed again on each call.
    s.loaded = true;
    s.loadedFrom = path;
    s.channels.clear();
    s.scheduled.clear();
    s.nextId = 1;
    if (path.empty() || !std::filesystem::exists(path)) return;
    try {
        std::ifstream in(path);
        nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& c : doc.at("channels")) {
            NotificationChannel ch;
            ch.id = c.at("id").get<std::string>();
            ch.name = c.value("name", "");
            ch.description = c.value("description", "");
            ch.importance = int(Ranged(c, "importance", 3, 0, 5, path));
            ch.canBypassDnd = c.value("can_bypass_dnd", false);
            ch.canShowBadge = c.value("can_show_badge", true);
            ch.enableLights = c.value("enable_lights", false);
            ch.enableVibration = c.value("enable_vibration", false);
            ch.vibrationPattern = c.value("vibration_pattern", std::vector<int64_t>{});
            ch.lockScreenVisibility = int(Ranged(c, "lock_screen_visibility", 0, -1, 1, path));
            s.channels.push_back(ch);
        }
        std::vector<size_t> renumber;
        for (auto& j : doc.at("scheduled")) {
            ScheduledNotification n;
            // 0 lies outside the valid range and so marks an id that was missing or unusable.
            n.id = int(Ranged(j, "id", 0, 1, kMaxId, path));
            n.title = j.value("title", "");
            n.text = j.value("text", "");
            n.largeIcon = j.value("large_icon", "");
            // A missing fire time throws and discards the whole schedule, while one out of range
            // just becomes 0 with a warning.
            if (!j.contains("fire_time_utc_ms"))
                throw std::runtime_error("a notification has no \"fire_time_utc_ms\"");
            n.fireTimeUtcMs = Ranged(j, "fire_time_utc_ms", 0, 0, kMaxTimeMs, path);
            n.localOffsetSeconds = Ranged(j, "local_offset_s", 0, -kMaxOffsetS, kMaxOffsetS, path);
            n.repeatIntervalMs = Ranged(j, "repeat_interval_s", 0, 0, kMaxRepeatS, path) * 1000;
            n.channel = j.value("channel", "");
            // Fresh ids wait until the whole list is read, since a later entry may own the id that
            // looks free now. For ids 0, 1, 2 the first entry ends up with 3.
            if (n.id == 0) renumber.push_back(s.scheduled.size());
            s.scheduled.push_back(n);
            // Keeps nextId past the ids read so far, going back to 1 after kMaxId.
            if (n.id >= s.nextId) s.nextId = n.id >= kMaxId ? 1 : n.id + 1;
        }
        // A notification whose id was out of range keeps its place under a fresh id.
        for (size_t i : renumber) {
            s.scheduled[i].id = FreeId(s.scheduled, s.nextId);
            s.nextId = s.scheduled[i].id >= kMaxId ? 1 : s.scheduled[i].id + 1;
        }
    } catch (const std::exception& e) {
        engine::Log::Warn("notifications: {} is damaged ({}); starting an empty schedule", path.string(),
                          e.what());
        // Drops the entries read before the error, so no half-loaded schedule remains.
        s.channels.clear();
        s.scheduled.clear();
    }
}

void Save() {
    std::filesystem::path path = FilePath();
    if (path.empty()) return;
    nlohmann::ordered_json doc;
    doc["channels"] = nlohmann::ordered_json::array();
    for (auto& c : S().channels) doc["channels"].push_back(ToJson(c));
    doc["scheduled"] = nlohmann::ordered_json::array();
    for (auto& n : S().scheduled) doc["scheduled"].push_back(ToJson(n));
    std::string text = doc.dump(2) + "\n";
    // A temporary file of its own (never a fixed name another writer could share), made whole and
    // synced, then moved over the old file, so the schedule on disk is always the old or the new one.
    std::string tmp = path.string() + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    // The steps stop at the first failure, and a short write counts as one. mkstemp creates the
    // file readable by its owner alone, hence the fchmod.
    bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0 &&
              ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    // The rename comes after the fsync and depends on it, so unfinished text does not replace the
    // old file.
    ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        engine::Log::Warn("notifications: cannot write {} ({})", path.string(), std::strerror(errno));
        // With fd below 0 no temporary file was created and there is nothing to remove.
        if (fd >= 0) ::unlink(tmp.c_str());
    }
}

}  // namespace

// A channel with the same id is replaced, and the new one moves to the end of the list.
void Notifications::RegisterChannel(const NotificationChannel& channel) {
    LoadIfNeeded();
    auto& list = S().channels;
    std::erase_if(list, [&](auto& c) { return c.id == channel.id; });
    list.push_back(channel);
    Save();
}

// Channels stay registered, and nextId is not set back, so the next notification does not start
// again at 1.
void Notifications::CancelAllNotifications() {
    LoadIfNeeded();
    S().scheduled.clear();
    Save();
}

int Notifications::SendNotification(ScheduledNotification notification) {
    LoadIfNeeded();
    // Whatever id the caller filled in is overwritten; the one to use is the returned value.
    notification.id = FreeId(S().scheduled, S().nextId);
    S().nextId = notification.id >= kMaxId ? 1 : notification.id + 1;
    S().scheduled.push_back(notification);
    Save();
    engine::Log::Info("notification {} \"{}\" at {}", notification.id, notification.title,
                      FormatLocal(notification.fireTimeUtcMs, notification.localOffsetSeconds));
    return notification.id;
}

// Reading the intent does not clear it, so repeated calls give the same answer until
// SetLaunchIntent changes it.
std::optional<NotificationIntent> Notifications::GetLastNotificationIntent() {
    return S().launchIntent;
}

void Notifications::SetLaunchIntent(std::optional<NotificationIntent> intent) {
    S().launchIntent = std::move(intent);
}

// Returns a copy, so changing it does not touch the schedule.
std::vector<ScheduledNotification> Notifications::Scheduled() {
    LoadIfNeeded();
    return S().scheduled;
}

std::vector<NotificationChannel> Notifications::Channels() {
    LoadIfNeeded();
    return S().channels;
}

std::string Notifications::FormatLocal(int64_t utcMs, int64_t offsetSeconds) {
    // Rounds down to the whole second, before 1970 too: for -1 ms the inner term is 999, giving
    // -1000 / 1000 = -1, where plain division would give 0. Adding the offset first lets gmtime_r
    // produce local clock fields.
    std::time_t local = std::time_t((utcMs - (((utcMs % 1000) + 1000) % 1000)) / 1000 + offsetSeconds);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char buf[64];
    // The sign is printed apart from the digits. An offset of -12600 gives 12600, then 3 hours and
    // 30 minutes, printed as "-03:30".
    int64_t off = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offsetSeconds < 0 ? '-' : '+',
                  int(off / 3600), int(off % 3600 / 60));
    return buf;
}

// Leaves the file on disk alone; the next call that needs the schedule loads it again.
void Notifications::ResetForTests() {
    S() = State{};
}

}  // namespace platform
