// The notification stand-in's file: numbers out of range in it are replaced with one warning each,
// ids never overflow, and the file is written through a temporary file of its own.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/ServiceTestFixture.h"

namespace {

class NotificationsTest : public ServiceTestFixture {
  protected:
    void WriteFile(const std::string& text) { std::ofstream(DataPath() / "notifications.json") << text; }
    int Warnings() const {
        return int(std::count_if(m_lines.begin(), m_lines.end(), [](const std::string& l) {
            return l.find("notifications.json") != std::string::npos;
        }));
    }
};

TEST_F(NotificationsTest, AnIdOutOfRangeGetsAFreshOneAndTheNextIdsDoNotOverflow) {
    WriteFile(R"({"channels": [], "scheduled": [
        {"id": 2147483647, "title": "a", "fire_time_utc_ms": 1767225600000},
        {"id": 7, "title": "b", "fire_time_utc_ms": 1767225600000, "repeat_interval_s": 9223372036854775807}]})");
    auto scheduled = platform::Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(Warnings(), 2);  // the id and the repeat interval
    EXPECT_EQ(scheduled[1].id, 7);
    EXPECT_EQ(scheduled[1].repeatIntervalMs, 0);
    std::set<int> ids = {scheduled[0].id, scheduled[1].id};
    for (int i = 0; i < 3; ++i) {
        platform::ScheduledNotification n;
        n.title = "more";
        ids.insert(platform::Notifications::SendNotification(n));
    }
    EXPECT_EQ(ids.size(), 5u);
    for (int id : ids) EXPECT_GT(id, 0);
    EXPECT_LT(*ids.rbegin(), INT_MAX);
}

// A fixed temporary name could be another writer's, or anything at all; the file is written anyway.
TEST_F(NotificationsTest, TheScheduleIsWrittenThroughATemporaryFileOfItsOwn) {
    std::filesystem::create_directories(DataPath() / "notifications.json.tmp");
    platform::ScheduledNotification n;
    n.title = "reminder";
    platform::Notifications::SendNotification(n);
    std::ifstream in(DataPath() / "notifications.json");
    ASSERT_TRUE(in);
    nlohmann::json file = nlohmann::json::parse(in);
    ASSERT_EQ(file["scheduled"].size(), 1u);
    EXPECT_EQ(file["scheduled"][0]["title"], "reminder");
    for (auto& entry : std::filesystem::directory_iterator(DataPath())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("notifications.json.", 0) == 0)
            EXPECT_EQ(name, "notifications.json.tmp") << "left behind";
    }
}

}  // namespace
