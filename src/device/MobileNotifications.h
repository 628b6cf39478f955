#pragma once
// Schedules the daily local reminders when the game starts: on its first frame it reports an app
// opened from a notification, cancels the old schedule and books five reminders, one a day from the
// next day on, each repeating daily, on the channel "channel_id". Reminders ring at ReminderHour:00
// of the device's own local time, on dates of the device's calendar. A scene object of the main
// scene; the first instance becomes Instance and survives scene loads, a later one destroys itself.

#include <string>
#include <vector>

#include "engine/core/Component.h"

struct MessageContent {
    std::string Title;
    std::string Text;
};

class MobileNotifications : public engine::Component {
  public:
    static MobileNotifications* Instance;
    static constexpr const char* ChannelId = "channel_id";
    static constexpr int ReminderCount = 5;

    // Content; the built-in messages are used when it is empty.
    std::vector<MessageContent> Messages;
    // Local hour of the day the reminders ring at.
    int ReminderHour = 20;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static const std::vector<MessageContent>& BuiltInMessages();
};
