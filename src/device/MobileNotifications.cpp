/*
 * On its first frame the surviving instance turns the UTC clock into local seconds, finds today's
 * ring time in them and books each reminder a whole number of days later, converted back to UTC
 * milliseconds. Awake has to settle Instance before Start runs, since Start does nothing in any
 * other instance.
 */
#include "device/MobileNotifications.h"

#include <algorithm>
#include <ctime>

#include "analytics/GAWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "platform/device/Notifications.h"
#include "platform/device/WallClock.h"

MobileNotifications* MobileNotifications::Instance = nullptr;

namespace {

constexpr int64_t kDaySeconds = 24 * 3600;

// Rounds down where plain division rounds towards zero, so a time before 1970 still lands in the
// right second or day: FloorDiv(-1, 1000) is 0 minus 1, giving -1. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The zone offset is already in localSeconds, so gmtime_r only splits it into fields; localtime_r
// would apply the offset a second time.
std::string FormatLocal(int64_t localSeconds) {
    std::time_t t = std::time_t(localSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

platform::NotificationChannel DefaultChannel() {
    platform::NotificationChannel c;
    c.id = MobileNotifications::ChannelId;
    c.name = "Default Channel";
    c.description = "Generic notifications";
    c.importance = 4;
    c.canBypassDnd = false;
    c.canShowBadge = false;
    c.enableLights = false;
    c.enableVibration = true;
    c.vibrationPattern = {};
    c.lockScreenVisibility = 0;
    return c;
}

}  // namespace

const std::vector<MessageContent>& MobileNotifications::BuiltInMessages() {
    static const std::vector<MessageContent> messages = {
        {"Time to relax your brain!", "Can you pack all the goods?🤔"},
        {"💡Time to solve the puzzle!", "Check your intelligence!😁"},
        {"Are you a puzzle master?", "👀Do not hesitate!Prove yourself now! 👀"},
        {"❗We need an assistant now!", "📦Don’t let the goods fall out!"},
        {"🔥Come join the challenge!", "⛓Connect each belt carefully!"},
    };
    return messages;
}

void MobileNotifications::Awake() {
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void MobileNotifications::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MobileNotifications::Start() {
    if (Instance != this) return;
    if (platform::Notifications::GetLastNotificationIntent()) GAWrapper::DE_PushEnter();
    // Reminders booked by an earlier launch repeat daily, so they have to go before the new set is
    // booked.
    platform::Notifications::CancelAllNotifications();

    // Dates and the hour are the device's local ones: the OS rings a reminder at the local time it
    // is given, so a day boundary taken from another zone would put the ring at night or a day off.
    const int64_t offset = platform::WallClock::LocalOffsetSeconds();
    const int64_t localNow = FloorDiv(platform::WallClock::NowUtcMs(), 1000) + offset;
    engine::Log::Info("{}", FormatLocal(localNow));
    // The floor gives local midnight, to which the hour is added. A ReminderHour of 30 is held at
    // 23, which keeps the ring on its own day.
    const int64_t today =
        FloorDiv(localNow, kDaySeconds) * kDaySeconds + int64_t(std::clamp(ReminderHour, 0, 23)) * 3600;

    platform::Notifications::RegisterChannel(DefaultChannel());
    const std::vector<MessageContent>& messages = Messages.empty() ? BuiltInMessages() : Messages;
    for (int i = 0; i < ReminderCount; ++i) {
        // With two messages the reminders take 0, 1, 0, 1, 0. The list chosen above is not empty,
        // so the modulo has a non-zero divisor.
        const MessageContent& m = messages[size_t(i) % messages.size()];
        platform::ScheduledNotification n;
        n.title = m.Title;
        n.text = m.Text;
        n.largeIcon = "icon_0";
        // At 21:30 local with hour 20, today is 20:00 and already past; i + 1 puts the first ring
        // at 20:00 tomorrow. Subtracting offset returns to UTC.
        n.fireTimeUtcMs = (today + (i + 1) * kDaySeconds - offset) * 1000;
        n.localOffsetSeconds = offset;
        n.repeatIntervalMs = kDaySeconds * 1000;
        n.channel = ChannelId;
        platform::Notifications::SendNotification(n);
    }
}

ENGINE_REGISTER_TYPE(MessageContent, void, "MessageContent") {
    type.Field("Title", &MessageContent::Title);
    type.Field("Text", &MessageContent::Text);
}

ENGINE_REGISTER_TYPE(MobileNotifications, engine::Component, "MobileNotifications") {
    type.Field("Messages", &MobileNotifications::Messages);
    type.Field("ReminderHour", &MobileNotifications::ReminderHour,
               engine::FieldRange::Between(0, 23, "an hour of the day"));
}
