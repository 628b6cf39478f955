// The example services file the README points players to: it reads as the configuration it says.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ServicesConfig.h"
#include "platform/ads/AdSettings.h"

namespace {

// Loads the documented example through the same two steps as any services file,
// ServicesConfig::Load and then AdSettings::Parse on its raw "ads" member, and compares a few
// values.
TEST(ServicesExample, TheDocumentedExampleLoadsWithEveryMemberItShows) {
    std::filesystem::path file = std::filesystem::path(GAMENIGHT_CONTENT_DIR).parent_path() / "docs" / "services-example.json";
    platform::ServicesConfig config;
    // Declared outside and assigned inside, because the macro runs its statement in a scope of its
    // own.
    ASSERT_NO_THROW(config = platform::ServicesConfig::Load(file.string()));
    EXPECT_EQ(config.country, "DE");
    EXPECT_EQ(config.analytics_remote.at("in_startlv"), "2");
    EXPECT_EQ(config.remote_config_fault, platform::ServicesConfig::RemoteConfigFault::None);
    platform::AdSettings ads;
    ASSERT_NO_THROW(ads = platform::AdSettings::Parse(config.ads));
    EXPECT_DOUBLE_EQ(ads.rewarded.fill, 0.8);
    EXPECT_DOUBLE_EQ(ads.rewarded.complete, 0.9);
    EXPECT_DOUBLE_EQ(ads.interstitial.show_s, 3);
    // Load also replaced the process-wide configuration, so the defaults are put back for later
    // tests.
    platform::ServicesConfig::Set({});
}

}  // namespace
