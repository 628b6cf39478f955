#pragma once
// The stand-in of the phone's local notifications: channels, scheduled notifications with a repeat
// interval, cancel-all and the intent of the notification the app was opened from. The schedule is
// the OS's and outlives the app, so it is kept in "<dataDir>/notifications.json" (rewritten whole,
// atomically, on every change) and read back on the next run. Called by MobileNotifications.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct ScheduledNotification {
    int id = 0;  // given by SendNotification
    std::string title;
    std::string text;
    std::string largeIcon;
    int64_t fireTimeUtcMs = 0;
    // The device's zone when it was scheduled, so that the file shows the local time it rings at.
    int64_t localOffsetSeconds = 0;
    int64_t repeatIntervalMs = 0;
    std::string channel;
};

struct NotificationIntent {
    int id = 0;
    std::string channel;
    std::string title;
};

class Notifications {
  public:
    static void RegisterChannel(const NotificationChannel& channel);
    static void CancelAllNotifications();
    // Returns the notification's id.
    static int SendNotification(ScheduledNotification notification);
    // The notification the app was opened from, if it was.
    static std::optional<NotificationIntent> GetLastNotificationIntent();
    // The app's front end (or a test) says how the app was opened.
    static void SetLaunchIntent(std::optional<NotificationIntent> intent);

    static std::vector<ScheduledNotification> Scheduled();
    static std::vector<NotificationChannel> Channels();
    // "2026-01-02T20:00:00+01:00": the local time a notification rings at, as the file shows it.
    static std::string FormatLocal(int64_t utcMs, int64_t offsetSeconds);
    static void ResetForTests();
};

}  // namespace platform
