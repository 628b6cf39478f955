// The services file: defaults without a file, every member read, and bad files rejected with a
// message that names the position and the member.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentError.h"
#include "platform/ServicesConfig.h"

namespace {

using platform::ServicesConfig;

// These tests pin down how the services file becomes a configuration. Load reads a named file, or
// takes the defaults for an empty path, and makes the result the process-wide current
// configuration. Parse checks text directly, so the table of bad files needs nothing on disk. The
// current configuration outlives a test, which is why a test that loads its own values goes back
// to the defaults at the end.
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
    // The process id in the name keeps test processes running at the same time off each other's
    // file.
    auto file = std::filesystem::temp_directory_path() /
                ("gamenight_services_" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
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
    // A remote value is a string that itself holds JSON. The file's escaped quotes are undone
    // once, leaving {"2|30":["tr"]} as plain text.
    EXPECT_EQ(c.remote_config.at("ad_inter_country"), R"({"2|30":["tr"]})");
    EXPECT_EQ(c.remote_config_fault, ServicesConfig::RemoteConfigFault::Fetch);
    EXPECT_EQ(c.ads["interstitial"]["fill"], 0.5);
    // Load returns a reference to the shared current configuration, not a copy; the addresses
    // prove it.
    EXPECT_EQ(&ServicesConfig::Current(), &c);
    // c refers to that shared object, so the checks on it have to come before this return to the
    // defaults.
    ServicesConfig::Load("");
}

// One rejected file: its text, and a part of the message that must be reported for it.
struct BadFile {
    const char* text;
    const char* mentions;
};

class ServicesConfigRejects : public ::testing::TestWithParam<BadFile> {};

// Every fault is a broken file, reported as the content loader reports one: file:line:col: field.
TEST_P(ServicesConfigRejects, WithAMessageNamingThePositionAndTheFault) {
    try {
        // The second argument stands in for the file name at the start of the message.
        ServicesConfig::Parse(GetParam().text, "x.json");
        FAIL() << "accepted " << GetParam().text;
    } catch (const engine::ContentError& e) {
        std::string what = e.what();
        EXPECT_EQ(what.rfind("x.json:1:", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
    }
}

// Columns count from 1 and point at the value at fault: in {"analytics_remote_delay_s": 1e400} the
// key with its quotes fills columns 2 to 27, the colon is 28, the space 29 and the number starts
// at 30. A nested fault is named by its path, with array elements by index, as in ads/faults/0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServicesConfigRejects,
    ::testing::Values(
        BadFile{R"({"contry": "US"})",
                "field \"contry\": not a member of the services file (known: country, "},
        BadFile{R"({"ads": {}, "remote_config_faults": "none"})", "field \"remote_config_faults\""},
        BadFile{R"({"remote_config_fault": "network"})", "field \"remote_config_fault\""},
        BadFile{R"({"analytics_remote": {"revive_ruler": 1}})", "field \"analytics_remote/revive_ruler\""},
        BadFile{R"({"screen": [1080]})", "field \"screen\""},
        BadFile{R"({"screen": [1080, 18446744073709551615]})", "field \"screen\""},
        BadFile{R"({"analytics_remote_delay_s": -1})", "field \"analytics_remote_delay_s\""},
        BadFile{R"({"country": 7})", "field \"country\""}, BadFile{R"([1, 2])", "one JSON object"},
        BadFile{R"({"country": "US",)", "syntax error"},
        // Numbers beyond a double, anywhere.
        BadFile{R"({"analytics_remote_delay_s": 1e400})",
                "x.json:1:30: the number 1e400 is beyond the range"},
        BadFile{R"({"ads": {"banner": {"fill": -1e400}}})",
                "x.json:1:29: the number -1e400 is beyond the range"},
        // Unknown names inside the "ads" section, named with the known ones.
        BadFile{R"({"ads": {"faults": ["lost_calback"]}})",
                "x.json:1:21: field \"ads/faults/0\": unknown fault \"lost_calback\" (known: load_error, "},
        BadFile{R"({"ads": {"vidoe": {}}})",
                "field \"ads/vidoe\": unknown member vidoe (known: interstitial, rewarded, banner, faults)"},
        BadFile{R"({"ads": {"rewarded": {"complet": 1}}})",
                "field \"ads/rewarded/complet\": unknown member rewarded.complet (known: fill, load_s, "
                "show_s, complete)"},
        BadFile{R"({"ads": {"interstitial": {"fill": 2}}})",
                "field \"ads/interstitial/fill\": interstitial.fill must be between 0 and 1"}));

TEST(ServicesConfigTest, AMissingFileIsAnError) {
    // Only the empty path means defaults; a path that was given but does not exist throws.
    EXPECT_THROW(ServicesConfig::Load("/nonexistent/services.json"), std::runtime_error);
}

}  // namespace
