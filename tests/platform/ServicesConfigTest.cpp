// The services file: defaults without a file, every member read, and bad files rejected with a
// message that names the member.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ServicesConfig.h"

namespace {

using platform::ServicesConfig;

TEST(ServicesConfigTest, NoFileGivesTheDefaults) {
    const ServicesConfig& c = ServicesConfig::Load("");
    EXPECT_EQ(c.country, "US");
    EXPECT_EQ(c.language, "en");
    EXPECT_TRUE(c.analytics_remote.empty());
    EXPECT_DOUBLE_EQ(c.analytics_remote_delay_s, 1.0);
    EXPECT_TRUE(c.remote_config.empty());
    EXPECT_EQ(c.remote_config_fault, ServicesConfig::RemoteConfigFault::None);
    EXPECT_TRUE(c.ads.is_object());
}

TEST(ServicesConfigTest, ReadsEveryMemberAndKeepsAdsRaw) {
    auto file = std::filesystem::temp_directory_path() /
                ("gamenight_services_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({
      "country": "TR", "language": "tr", "device_model": "Pixel 8", "screen": [720, 1280],
      "analytics_remote": {"revive_ruler": "1", "in_startlv": "3"},
      "analytics_remote_delay_s": 0.25,
      "remote_config": {"ad_inter_country": "{\"2|30\":[\"tr\"]}"},
      "remote_config_fault": "fetch",
      "ads": {"interstitial": {"fill": 0.5}, "faults": ["load_error"]}
    })";
    const ServicesConfig& c = ServicesConfig::Load(file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(c.country, "TR");
    EXPECT_EQ(c.device_model, "Pixel 8");
    EXPECT_EQ(c.screen[0], 720);
    EXPECT_EQ(c.screen[1], 1280);
    EXPECT_EQ(c.analytics_remote.at("revive_ruler"), "1");
    EXPECT_DOUBLE_EQ(c.analytics_remote_delay_s, 0.25);
    EXPECT_EQ(c.remote_config.at("ad_inter_country"), R"({"2|30":["tr"]})");
    EXPECT_EQ(c.remote_config_fault, ServicesConfig::RemoteConfigFault::Fetch);
    EXPECT_EQ(c.ads["interstitial"]["fill"], 0.5);
    EXPECT_EQ(&ServicesConfig::Current(), &c);
    ServicesConfig::Load("");
}

struct BadFile {
    const char* text;
    const char* mentions;
};

class ServicesConfigRejects : public ::testing::TestWithParam<BadFile> {};

TEST_P(ServicesConfigRejects, WithAMessageNamingTheFault) {
    try {
        ServicesConfig::Parse(GetParam().text, "services file x.json");
        FAIL() << "accepted " << GetParam().text;
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("services file x.json"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServicesConfigRejects,
    ::testing::Values(BadFile{R"({"contry": "US"})", "\"contry\" is not a member"},
                      BadFile{R"({"ads": {}, "remote_config_faults": "none"})", "\"remote_config_faults\""},
                      BadFile{R"({"remote_config_fault": "network"})", "\"remote_config_fault\""},
                      BadFile{R"({"analytics_remote": {"revive_ruler": 1}})",
                              "analytics_remote.revive_ruler"},
                      BadFile{R"({"screen": [1080]})", "\"screen\""},
                      BadFile{R"({"analytics_remote_delay_s": -1})", "\"analytics_remote_delay_s\""},
                      BadFile{R"({"country": 7})", "\"country\""}, BadFile{R"([1, 2])", "one JSON object"},
                      BadFile{R"({"country": "US",)", "not valid JSON"}));

TEST(ServicesConfigTest, AMissingFileIsAnError) {
    EXPECT_THROW(ServicesConfig::Load("/nonexistent/services.json"), std::runtime_error);
}

}  // namespace
