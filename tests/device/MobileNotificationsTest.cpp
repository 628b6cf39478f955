// The daily reminders written to notifications.json, the app opened from a notification, and toasts.
#include <gtest/gtest.h>

#include "device/MobileNotifications.h"
#include "device/ToastMessage.h"
#include "platform/ServiceTestFixture.h"

namespace {

class MobileNotificationsTest : public ServiceTestFixture {
  protected:
    // Also used after RestartApp, to bring the same scene up again as a new start of the app.
    void StartGame() {
        WriteContent("Scenes/Main", R"({"objects": [
            {"name": "GAWrapper", "components": [{"type": "GAWrapper"}]},
            {"name": "MobileNotifications", "components": [{"type": "MobileNotifications"}]}]})");
        engine->LoadSceneNow("Main");
        Step();
    }
    // Reads the file afresh on each call, so a check after a restart sees what that start wrote. A
    // file that is absent or not valid JSON makes parse throw, which fails the test.
    nlohmann::json File() const {
        std::ifstream in(DataPath() / "notifications.json");
        return nlohmann::json::parse(in);
    }
    // Keeps the order of the file, so a comparison also checks the order of the reminders. The
    // parsed file is held in a local variable because a loop straight over File()["scheduled"]
    // would refer into a temporary already destroyed.
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> out;
        nlohmann::json file = File();
        for (auto& n : file["scheduled"]) out.push_back(n["fire_time"]);
        return out;
    }
};

// 22:00 on New Year's Eve in a zone 5 h west of UTC is already 1 January in UTC+8: reminders taken
// from that zone's date at 02:00 would ring at 2 a.m. and skip a day.
TEST_F(MobileNotificationsTest, FiveDailyRemindersFromTheNextLocalDayReplaceTheOldOnes) {
    // The clock stands at 03:00 UTC on 1 January 2026, and the offset of -5 h makes that 22:00 on
    // 31 December for the player. The next local day is therefore 1 January, and the five
    // reminders run to 5 January.
    platform::WallClock::UseSimulated(kEpochMs + 3 * 3600 * 1000, -5 * 3600);
    StartGame();
    const std::vector<std::string> expected = {"2026-01-01T20:00:00-05:00", "2026-01-02T20:00:00-05:00",
                                               "2026-01-03T20:00:00-05:00", "2026-01-04T20:00:00-05:00",
                                               "2026-01-05T20:00:00-05:00"};
    EXPECT_EQ(FireTimes(), expected);
    nlohmann::json file = File();
    auto& first = file["scheduled"][0];
    EXPECT_EQ(first["title"], "Time to relax your brain!");
    EXPECT_EQ(first["text"], "Can you pack all the goods?🤔");
    EXPECT_EQ(first["large_icon"], "icon_0");
    // One day in seconds: every reminder repeats daily.
    EXPECT_EQ(first["repeat_interval_s"], 86400);
    EXPECT_EQ(first["channel"], "channel_id");
    // 20:00 on 1 January at UTC-5 is 01:00 UTC on 2 January, which is 24 + 1 hours after kEpochMs.
    // This pins the actual instant, where the text in fire_time could be right with a wrong offset
    // applied.
    EXPECT_EQ(first["fire_time_utc_ms"], kEpochMs + (24 + 1) * 3600 * 1000LL);
    EXPECT_EQ(file["scheduled"][4]["title"], "🔥Come join the challenge!");
    ASSERT_EQ(file["channels"].size(), 1u);
    EXPECT_EQ(file["channels"][0]["name"], "Default Channel");
    EXPECT_EQ(file["channels"][0]["importance"], 4);
    EXPECT_EQ(file["channels"][0]["enable_vibration"], true);
    EXPECT_TRUE(Logged("2025-12-31 22:00:00"));

    // Reminders added to the old ones instead of replacing them would give ten entries here.
    RestartApp();  // a second start the same day
    StartGame();
    EXPECT_EQ(FireTimes(), expected);
}

// The first start has no launch intent and must send nothing, which shows that the event comes
// from the notification and not from starting up.
TEST_F(MobileNotificationsTest, AnAppOpenedFromANotificationSendsPushEnter) {
    auto pushEnters = [this] {
        int n = 0;
        // The comparison yields 0 or 1, so n counts the matching analytics records.
        for (auto& r : Records()) n += r["kind"] == "design" && r["event"] == "push:enter";
        return n;
    };
    StartGame();
    EXPECT_EQ(pushEnters(), 0);
    RestartApp();
    // Set after the restart and before the scene loads, so the intent is already there when
    // MobileNotifications starts.
    platform::Notifications::SetLaunchIntent(
        platform::NotificationIntent{1, "channel_id", "Time to relax your brain!"});
    StartGame();
    EXPECT_EQ(pushEnters(), 1);
}

// Both toasts are requested before the UI thread runs either. If the text were kept in one shared
// place until then, "second" would show twice.
TEST_F(MobileNotificationsTest, TwoQuickToastsShowTheirOwnTexts) {
    ToastMessage::Instance().Init();
    ToastMessage::Instance().showToastOnUiThread("first");
    ToastMessage::Instance().showToastOnUiThread("second");
    EXPECT_TRUE(platform::Toast::History().empty());  // the UI thread runs it later
    Step();
    auto shown = platform::Toast::TakePending();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "first");
    EXPECT_EQ(shown[1].text, "second");
    EXPECT_EQ(shown[0].duration, platform::Toast::Duration::Short);
    EXPECT_EQ(CountLogged("ToastMessage: Running on UI thread"), 2);
    // TakePending hands over the waiting toasts and empties the queue, so a second call finds
    // none.
    EXPECT_TRUE(platform::Toast::TakePending().empty());
}

}  // namespace
