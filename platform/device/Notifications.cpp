#include "platform/device/Notifications.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/DataDir.h"

namespace platform {

namespace {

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

std::filesystem::path FilePath() {
    return DataDir::IsOpen() ? DataDir::Path() / "notifications.json" : std::filesystem::path();
}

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
    if (s.loaded && s.loadedFrom == path) return;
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
            ch.importance = c.value("importance", 3);
            ch.canBypassDnd = c.value("can_bypass_dnd", false);
            ch.canShowBadge = c.value("can_show_badge", true);
            ch.enableLights = c.value("enable_lights", false);
            ch.enableVibration = c.value("enable_vibration", false);
            ch.vibrationPattern = c.value("vibration_pattern", std::vector<int64_t>{});
            ch.lockScreenVisibility = c.value("lock_screen_visibility", 0);
            s.channels.push_back(ch);
        }
        for (auto& j : doc.at("scheduled")) {
            ScheduledNotification n;
            n.id = j.at("id").get<int>();
            n.title = j.value("title", "");
            n.text = j.value("text", "");
            n.largeIcon = j.value("large_icon", "");
            n.fireTimeUtcMs = j.at("fire_time_utc_ms").get<int64_t>();
            n.localOffsetSeconds = j.value("local_offset_s", int64_t(0));
            n.repeatIntervalMs = j.value("repeat_interval_s", int64_t(0)) * 1000;
            n.channel = j.value("channel", "");
            s.scheduled.push_back(n);
            s.nextId = std::max(s.nextId, n.id + 1);
        }
    } catch (const std::exception& e) {
        engine::Log::Warn("notifications: {} is damaged ({}); starting an empty schedule", path.string(),
                          e.what());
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
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0)
        engine::Log::Warn("notifications: cannot write {}", path.string());
}

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    LoadIfNeeded();
    auto& list = S().channels;
    std::erase_if(list, [&](auto& c) { return c.id == channel.id; });
    list.push_back(channel);
    Save();
}

void Notifications::CancelAllNotifications() {
    LoadIfNeeded();
    S().scheduled.clear();
    Save();
}

int Notifications::SendNotification(ScheduledNotification notification) {
    LoadIfNeeded();
    notification.id = S().nextId++;
    S().scheduled.push_back(notification);
    Save();
    engine::Log::Info("notification {} \"{}\" at {}", notification.id, notification.title,
                      FormatLocal(notification.fireTimeUtcMs, notification.localOffsetSeconds));
    return notification.id;
}

std::optional<NotificationIntent> Notifications::GetLastNotificationIntent() {
    return S().launchIntent;
}

void Notifications::SetLaunchIntent(std::optional<NotificationIntent> intent) {
    S().launchIntent = std::move(intent);
}

std::vector<ScheduledNotification> Notifications::Scheduled() {
    LoadIfNeeded();
    return S().scheduled;
}

std::vector<NotificationChannel> Notifications::Channels() {
    LoadIfNeeded();
    return S().channels;
}

std::string Notifications::FormatLocal(int64_t utcMs, int64_t offsetSeconds) {
    std::time_t local = std::time_t((utcMs - (((utcMs % 1000) + 1000) % 1000)) / 1000 + offsetSeconds);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char buf[64];
    int64_t off = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offsetSeconds < 0 ? '-' : '+',
                  int(off / 3600), int(off % 3600 / 60));
    return buf;
}

void Notifications::ResetForTests() {
    S() = State{};
}

}  // namespace platform
