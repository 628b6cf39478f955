// The remote ad configuration: the start-up of the remote configuration service with its faults,
// the lookups before and after registration and activation, and the readers of the order and
// ruler documents with every fallback.
#include <gtest/gtest.h>

#include "analytics/AdConfigDocument.h"
#include "analytics/FirebaseWrapper.h"
#include "analytics/ThirdPartAsset.h"
#include "platform/ServiceTestFixture.h"

namespace {

using Service = platform::RemoteConfigService;

// All the lines the start-up may log, good and bad. Tests filter the log by this list and compare
// the whole result, so an unexpected line such as "Fetch canceled." fails them just as a missing
// one does.
const std::vector<std::string> kStartupLines = {
    "RemoteConfig configured and ready!",
    "Fetching data...",
    "Fetch canceled.",
    "Fetch encountered an error.",
    "Fetch completed successfully!",
    "Remote data loaded and ready (last fetch time 2026-01-01 00:00:00).",
    "Fetch failed for unknown reason",
    "Latest Fetch call still pending.",
    "Could not resolve all Firebase dependencies: UnavailableMissing"};

// Counts exact matches over everything logged since the test began, so a check after a second
// lookup has to allow for the first.
int CountEvents(const std::string& name) {
    auto& e = Service::LoggedEvents();
    return int(std::count(e.begin(), e.end(), name));
}

class FirebaseWrapperTest : public ServiceTestFixture {
  protected:
    // Both arguments are outputs. Callers start them at 0, so reading 3 and 15 afterwards proves
    // that the values were written.
    void Ruler(int& start, int& interval) { FirebaseWrapper::GetInterstitialRuler(start, interval); }
};

TEST_F(FirebaseWrapperTest, StartsThroughDefaultsFetchAndActivation) {
    SetServices(
        R"({"remote_config": {"ad_banner": "{\"us\": \"u,a1\"}", "ad_inter_country": "{\"5|40\": [\"us\"]}"}})");
    // From here the test goes through the stages one at a time: asset documents before the service
    // answers, defaults once it is registered, server values after activation. The frames between
    // the checks are part of what is tested, so the steps cannot be merged.
    FirebaseWrapper::Init();
    int start = 0, interval = 0;
    Ruler(start, interval);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(interval, 15);
    EXPECT_TRUE(Logged("isFirebaseInitialized: no"));
    EXPECT_EQ(FirebaseWrapper::GetBannerOrder(), "a2,a1,f1,f2,u");  // the asset's document
    EXPECT_TRUE(Service::LoggedEvents().empty());

    Step();  // the dependency check answers
    EXPECT_EQ(FirebaseWrapper::dependencyStatus, Service::DependencyStatus::Available);
    EXPECT_EQ(CountEvents("[kq]init ads"), 1);
    EXPECT_FALSE(FirebaseWrapper::isFirebaseInitialized);
    Step();  // the defaults are taken
    EXPECT_TRUE(FirebaseWrapper::isFirebaseInitialized);

    // Registered, not yet activated: the same documents, read through the service, reported as local.
    EXPECT_EQ(FirebaseWrapper::GetBannerOrder(), "a2,a1,f1,f2,u");
    EXPECT_EQ(CountEvents("local ad config"), 1);
    Ruler(start, interval);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(interval, 15);

    // The server's documents then apply: the banner order is the "us" entry, and the ruler key
    // "5|40" is split at the bar into start level 5 and interval 40.
    StepSeconds(0.5);  // the fetch answers; activation follows a frame later
    Step();
    EXPECT_EQ(FirebaseWrapper::GetBannerOrder(), "u,a1");
    EXPECT_EQ(CountEvents("remote ad config"), 1);
    EXPECT_TRUE(Logged("got remote config"));
    Ruler(start, interval);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(interval, 40);
    // Keys the server does not hold keep their defaults.
    EXPECT_EQ(FirebaseWrapper::GetInterstitialOrder(), "a2,a1,f1,f2,u");
    // The list has no failure line, and each stage appears once and in this order.
    EXPECT_EQ(LoggedAmong(kStartupLines),
              (std::vector<std::string>{
                  "RemoteConfig configured and ready!", "Fetching data...", "Fetch completed successfully!",
                  "Remote data loaded and ready (last fetch time 2026-01-01 00:00:00)."}));
}

struct FaultCase {
    const char* fault;
    std::vector<std::string> lines;
    // Tells how far the start-up got. A failed dependency check ends it before the defaults are
    // taken, so the flag stays false; a failed fetch comes after them and leaves it true.
    bool initialized;
};

class FirebaseWrapperFault : public FirebaseWrapperTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FirebaseWrapperFault, KeepsTheBuiltInDocumentsAndLogs) {
    // The server does hold a banner order, "u". Getting the asset's order at the end therefore
    // shows that the server's value was never put to use, not that there was none.
    SetServices(
        std::string(R"({"remote_config": {"ad_banner": "{\"us\": \"u\"}"}, "remote_config_fault": ")") +
        GetParam().fault + "\"}");
    FirebaseWrapper::Init();
    StepSeconds(2);
    EXPECT_EQ(LoggedAmong(kStartupLines), GetParam().lines);
    EXPECT_EQ(FirebaseWrapper::isFirebaseInitialized, GetParam().initialized);
    EXPECT_EQ(FirebaseWrapper::GetBannerOrder(), "a2,a1,f1,f2,u");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FirebaseWrapperFault,
    ::testing::Values(
        FaultCase{"dependency", {"Could not resolve all Firebase dependencies: UnavailableMissing"}, false},
        FaultCase{"fetch",
                  {"RemoteConfig configured and ready!", "Fetching data...", "Fetch encountered an error.",
                   "Fetch failed for unknown reason"},
                  true}));

TEST_F(FirebaseWrapperTest, WithFirebaseSwitchedOffTheServiceIsNeverStarted) {
    // The asset has to be written before Init reads the switch. The missing "[kq]init ads" event
    // shows that not even the dependency check was followed up.
    WriteContent("Config/ThirdPartAsset", R"({"type": "ThirdPartAsset", "EnableFirebase": false})");
    FirebaseWrapper::Init();
    StepSeconds(1);
    EXPECT_EQ(CountEvents("[kq]init ads"), 0);
    EXPECT_FALSE(FirebaseWrapper::isFirebaseInitialized);
}

struct BrokenDocument {
    const char* name;
    const char* text;
};

class FirebaseWrapperBroken : public FirebaseWrapperTest,
                              public ::testing::WithParamInterface<BrokenDocument> {};

TEST_P(FirebaseWrapperBroken, ARemoteDocumentThatDoesNotReadFallsBack) {
    // The configuration is filled in directly, not through a JSON text, so the broken documents
    // reach the service exactly as written, without a second layer of quoting.
    platform::ServicesConfig c;
    c.remote_config = {{"ad_banner", GetParam().text}, {"ad_inter_country", GetParam().text}};
    platform::ServicesConfig::Set(c);
    FirebaseWrapper::Init();
    StepSeconds(1);
    // Without this check the test could pass for the wrong reason, reading defaults because the
    // broken text never became active.
    ASSERT_EQ(Service::GetString("ad_banner"), GetParam().text);  // activated

    size_t from = m_lines.size();
    // This order begins with a1, while the asset's document begins with a2. The difference shows
    // that a broken remote document leads straight to default_config and not back to the asset.
    EXPECT_EQ(FirebaseWrapper::GetBannerOrder(), "a1,a2,f1,f2,u");  // default_config
    EXPECT_TRUE(Logged("got local config"));
    int start = 0, interval = 0;
    Ruler(start, interval);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(interval, 15);
    bool orderError = false, rulerError = false;
    for (size_t i = from; i < m_lines.size(); ++i) {
        orderError |= m_lines[i].rfind("GetConfigStr error: ", 0) == 0;
        // A ruler document can fail in two ways, with an error line or with "ruler:null",
        // depending on what is wrong with it. Either one counts, as long as it was logged after
        // the lookups began.
        rulerError |= m_lines[i].rfind("GetInterstitialRuler error: ", 0) == 0 || m_lines[i] == "ruler:null";
    }
    EXPECT_TRUE(orderError);
    EXPECT_TRUE(rulerError);
}

INSTANTIATE_TEST_SUITE_P(Documents, FirebaseWrapperBroken,
                         ::testing::Values(BrokenDocument{"Truncated", R"({"us": "u,a1)"},
                                           BrokenDocument{"Malformed", "ad order: u,a1"},
                                           BrokenDocument{"Empty", ""},
                                           BrokenDocument{"WrongType", R"({"us": 5, "3|15": "us"})"},
                                           BrokenDocument{"NotAnObject", R"(["us", "default"])"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RulerCase {
    const char* document;
    const char* country;
    int start, interval;
};

class AdConfigRuler : public ::testing::TestWithParam<RulerCase> {};

// The pair {3, 15} is handed in as the fallback, so a case expecting it may have found no usable
// entry at all.
TEST_P(AdConfigRuler, PicksTheLastEntryListingTheCountryElseDefault) {
    auto r = AdConfigDocument::ReadRuler(GetParam().document, GetParam().country, {3, 15});
    EXPECT_EQ(r.startLevel, GetParam().start) << GetParam().document << " for " << GetParam().country;
    EXPECT_EQ(r.interval, GetParam().interval) << GetParam().document << " for " << GetParam().country;
}

// For tr, entries "2|30" and "4|60" that both list it give 4 and 60, the later one. A country
// match beats "default" wherever that stands: with tr under "2|30" and default under "4|60", tr
// gets 2 and 30, de gets 4 and 60. Spaces around the numbers are ignored, a blank key is passed
// over, and a key without a bar or with a second part that is no number leaves the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdConfigRuler,
    ::testing::Values(RulerCase{R"({"3|15":["default"],"local":[]})", "tr", 3, 15},
                      RulerCase{R"({"2|30":["tr"],"4|60":["br","tr"]})", "tr", 4, 60},
                      RulerCase{R"({"2|30":["tr"],"4|60":["default"]})", "tr", 2, 30},
                      RulerCase{R"({"2|30":["tr"],"4|60":["default"]})", "de", 4, 60},
                      RulerCase{R"({"2|30":["tr"]})", "de", 3, 15}, RulerCase{R"({"5":["tr"]})", "tr", 3, 15},
                      RulerCase{R"({"2|abc":["tr"]})", "tr", 3, 15},
                      RulerCase{R"({" 6 | 20 ":["tr"]})", "tr", 6, 20},
                      RulerCase{R"({"  ":["tr"],"7|8":["default"]})", "tr", 7, 8},
                      RulerCase{R"({"2|30":[5,{"a":1},"tr"]})", "tr", 2, 30},
                      // The walk stops at a value that is not an array; what it found stands.
                      RulerCase{R"({"2|30":["tr"],"x":"tr","4|60":["tr"]})", "tr", 2, 30},
                      RulerCase{R"({})", "tr", 3, 15}));

TEST_F(FirebaseWrapperTest, TheRulerFollowsTheDevicesCountry) {
    // The country is given in capitals and the document lists it in small letters, so the match
    // depends on the conversion. Of the two tr entries the later one, "4|60", wins over the first
    // and over default.
    SetServices(R"({"country": "TR", "language": "tr",
                    "remote_config": {"ad_inter_country": "{\"2|30\": [\"tr\"], \"4|60\": [\"tr\"], \"9|9\": [\"default\"]}"}})");
    FirebaseWrapper::Init();
    StepSeconds(1);
    int start = 0, interval = 0;
    Ruler(start, interval);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(interval, 60);
    EXPECT_TRUE(Logged("Android lang: tr_TR"));
    EXPECT_TRUE(Logged("country: tr"));

    // Only the locale changes. There is no new Init or fetch, so the document activated above
    // stays in force and "9|9" is now chosen through its default entry; the country is read anew
    // on each lookup.
    SetServices(R"({"country": "", "language": ""})");  // no locale: "unknown", the default entry
    Ruler(start, interval);
    EXPECT_EQ(start, 9);
    EXPECT_TRUE(Logged("locale null"));
    EXPECT_TRUE(Logged("country: unknown"));
}

struct OrderCase {
    std::string document;
    const char* country;
    const char* order;
    std::vector<bool> reports;  // remote?, in the order reported
};

class AdConfigOrder : public ::testing::TestWithParam<OrderCase> {};

// The callback's arguments are collected in order, because a lookup can report twice: true once
// the document has been read, then false when it has to use the fallback. A text that does not
// parse reports false alone.
TEST_P(AdConfigOrder, ReadsTheCountryThenDefaultThenTheFallback) {
    std::vector<bool> reports;
    std::string order = AdConfigDocument::ReadOrder(GetParam().document, GetParam().country, "a1,a2,f1,f2,u",
                                                    [&](bool remote) { reports.push_back(remote); });
    EXPECT_EQ(order, GetParam().order);
    EXPECT_EQ(reports, GetParam().reports);
}

// The asset's own documents are read normally, as their a2-first order shows, yet are reported as
// local. A "us" entry of the wrong type leads to the fallback and not on to "default", although
// that entry would be usable.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdConfigOrder,
    ::testing::Values(
        OrderCase{ThirdPartAsset().local_banner_order_str.c_str(), "us", "a2,a1,f1,f2,u", {false}},
        OrderCase{ThirdPartAsset().local_interstitial_order_str.c_str(), "us", "a2,a1,f1,f2,u", {false}},
        OrderCase{R"({"us":"u"})", "us", "u", {true}},
        OrderCase{R"({"tr":"u"})", "us", "a1,a2,f1,f2,u", {true, false}},
        OrderCase{R"({"us":5,"default":"u"})", "us", "a1,a2,f1,f2,u", {true, false}},
        OrderCase{R"({"us":)", "us", "a1,a2,f1,f2,u", {false}}));

TEST_F(FirebaseWrapperTest, PlacementsWithoutAKeyOfTheirOwnReadTheRewardedDocument) {
    EXPECT_EQ(FirebaseWrapper::GetRemoteConfigKey(AdPlacement::Coin), "ad_config");
    EXPECT_EQ(FirebaseWrapper::GetRemoteConfigKey(AdPlacement::Banner), "ad_banner");
    EXPECT_EQ(FirebaseWrapper::GetRemoteConfigKey(AdPlacement::Interstitial), "ad_inter");
    SetServices(R"({"country": "CN"})");
    // Init is not called in this test, so the order comes from the asset's built-in rewarded
    // document, read with the country set to CN.
    EXPECT_EQ(FirebaseWrapper::GetRewardedVideoOrder(AdPlacement::Coin), "u,f2,a1,a2,f1");
    EXPECT_EQ(ThirdPartAsset().BannerAreaHeight(), 70.f);
}

}  // namespace
