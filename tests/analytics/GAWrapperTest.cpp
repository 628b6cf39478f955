// The analytics wrapper over the stand-in service: the records a level cycle writes to
// analytics.jsonl, the first-time guards across a restart, the remote values and their defaults,
// the A/B group, the event texts and the reward timer.
#include <gtest/gtest.h>

#include <functional>

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "gameflow/Level.h"
#include "platform/ServiceTestFixture.h"

namespace {

// Neither class adds behaviour. They exist so that the JSON content below can name them as
// component types, and so that a test can find the fail stage in the scene by its class.
class AnalyticsTestLevel : public Level {};
class AnalyticsTestFailStage : public engine::Component {};

}  // namespace

// The quoted string is the name a "type" field in the content must use for the class.
ENGINE_REGISTER_TYPE(AnalyticsTestLevel, Level, "AnalyticsTestLevel") {}
ENGINE_REGISTER_TYPE(AnalyticsTestFailStage, engine::Component, "AnalyticsTestFailStage") {}

namespace {

// Content and service settings are written first and the scene is loaded after them; the tests
// then step time and read back what was recorded, logged or stored.
class GAWrapperTest : public ServiceTestFixture {
  protected:
    // A main scene with the game flow controller, the analytics wrapper and the sound player over a
    // two-row table of the folder "Test".
    void WriteGame() {
        std::string table = R"({"type": "LevelTable_LevelDatas", "LevelDatas": [
            {"LevelID": 1, "Folder": "Test", "Name": "Row0"}, {"LevelID": 2, "Folder": "Test", "Name": "Row1"}]})";
        // Both tables hold the same text, so the two levels are the same whichever table is read.
        WriteContent("Table/LevelTable_LevelDatas_a", table);
        WriteContent("Table/LevelTable_LevelDatas_b", table);
        // The path is made of a row's Folder and Name: "Test" and "Row0" give Level/Test/Row0.
        for (const char* row : {"Row0", "Row1"})
            WriteContent(std::string("Level/Test/") + row,
                         R"({"name": "Row", "components": [{"type": "AnalyticsTestLevel"}]})");
        // The FailStagePrefab field of GamePlay in the scene below refers to this template by the
        // same path.
        WriteContent("Test/FailStage",
                     R"({"name": "FailStage", "components": [{"type": "AnalyticsTestFailStage"}]})");
        for (const char* clip : {"Fail", "Win", "level_complete"})
            WriteContent(std::string("AudioClip/") + clip,
                         R"({"type": "AudioClipRecipe", "Notes": [{"Freq": 440, "Duration": 0.2}]})");
        WriteContent("Scenes/Main", R"({"objects": [
            {"name": "GamePlay", "components": [{"type": "GamePlay", "FailStagePrefab": {"template": "Test/FailStage"}}]},
            {"name": "GAWrapper", "components": [{"type": "GAWrapper"}]},
            {"name": "AudioManager", "components": [{"type": "AudioManager"}]}]})");
    }
    // The reference belongs to the scene loaded here, so a test that restarts the app must not go
    // on using it.
    GamePlay& StartGame() {
        WriteGame();
        engine->LoadSceneNow("Main");
        Step();
        return *GamePlay::Instance;
    }
    // Replaces Scenes/Main with a scene that has no game flow, so no level is played and its
    // records don't mix with those a test causes itself.
    void StartWrapperOnly() {
        WriteContent("Scenes/Main",
                     R"({"objects": [{"name": "GAWrapper", "components": [{"type": "GAWrapper"}]}]})");
        engine->LoadSceneNow("Main");
        Step();
    }
};

TEST_F(GAWrapperTest, ALevelStartWinAndFailAreRecordedInTheOrderSent) {
    GamePlay& game = StartGame();
    auto records = Records();
    // With fewer than two records the first and the last would be the same one, and the checks
    // below could not both hold.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0]["kind"], "dimension");
    EXPECT_EQ(records[0]["index"], 1);
    EXPECT_EQ(records.back()["kind"], "design");
    EXPECT_EQ(records.back()["event"], "homepage:enter");

    StepSeconds(1);
    game.GameSuccess();
    StepSeconds(0.6);
    game.NextLevel();
    Step();
    game.GameFail();
    StepSeconds(0.5);

    // The whole list is compared, so an extra, missing or swapped record fails the test. The order
    // differs by outcome: a win sends "people" before "level", a failure sends "times", "people"
    // and then "level" with its score.
    EXPECT_EQ(Progressions(),
              (std::vector<std::string>{
                  "Start game level 1", "Start game times 1", "Start game Test 1", "Start game people 1",
                  "Complete game people 1", "Complete game level 1", "Complete continuePage2 0 1",
                  "Start game level 2", "Start game times 2", "Start game Test 2", "Start game people 2",
                  "Fail game times 2", "Fail game people 2", "Fail game level 2 score 0"}));
    // Equal times are accepted, because several records can be sent at the same moment; only a
    // step backwards fails.
    double last = 0;
    for (auto& r : Records()) {
        EXPECT_GE(r["t"].get<double>(), last);
        last = r["t"].get<double>();
    }
    // The clock ran about 0.5 s after GameFail, so the last record may be that old; 0.6 leaves a
    // little room for whole frames.
    EXPECT_NEAR(last, engine->GetClock().time, 0.6);
}

TEST_F(GAWrapperTest, TheFirstStartOfALevelIsSentOnceAcrossARestart) {
    StartGame();
    // No level was won before the restart, so level 1 starts again. Records from before it still
    // count: "level" appears twice, while "people" stays at one because its guard outlived the
    // restart.
    RestartApp();
    engine->LoadSceneNow("Main");
    Step();
    auto p = Progressions();
    EXPECT_EQ(std::count(p.begin(), p.end(), "Start game level 1"), 2);
    EXPECT_EQ(std::count(p.begin(), p.end(), "Start game people 1"), 1);
}

struct ReviveCase {
    double remoteDelay;  // seconds until the remote values are ready
    bool failStage;      // the remote "revive_ruler" 1 was in force when the level failed
};

class GAWrapperRevive : public GAWrapperTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(GAWrapperRevive, TheRemoteReviveRulerReachesTheFailurePath) {
    // std::to_string writes 0.1 as 0.100000, which is still a valid JSON number.
    SetServices(R"({"analytics_remote": {"revive_ruler": "1"}, "analytics_remote_delay_s": )" +
                std::to_string(GetParam().remoteDelay) + "}");
    GamePlay& game = StartGame();
    // The failure comes a little over 0.2 s into the run. A delay of 0.1 s has passed by then; one
    // of 5.0 s has not, nor does it pass during the 0.4 s that follow.
    StepSeconds(0.2);
    game.GameFail();
    StepSeconds(0.4);
    auto* stage = engine->FindObjectOfType<AnalyticsTestFailStage>();
    // From here on the branch taken agrees with the case, so a null stage is an expected result
    // and not a skipped check.
    ASSERT_EQ(stage != nullptr, GetParam().failStage);
    if (stage) {
        // The FailStage template gives no position, so the 500 on x is set when the stage is
        // placed.
        EXPECT_EQ(stage->GetTransform().Position(), engine::Vector3(500, 0, 0));
        EXPECT_TRUE(AudioManager::Instance->audioSourceList.empty());  // no "Fail" sound
    } else {
        ASSERT_EQ(AudioManager::Instance->audioSourceList.size(), 1u);
        EXPECT_EQ(AudioManager::Instance->audioSourceList[0]->Clip, "Fail");
    }
    // Holds for both cases: the ruler changes the stage and the sound, not the last progression
    // sent.
    EXPECT_EQ(Progressions().back(), "Fail game level 1 score 0");
}

INSTANTIATE_TEST_SUITE_P(Cases, GAWrapperRevive,
                         ::testing::Values(ReviveCase{0.1, true},     // ready before the failure
                                           ReviveCase{5.0, false}));  // not ready: the default 0

TEST_F(GAWrapperTest, RemoteValuesUseTheirDefaultsUntilReadyAndWhenTheyDoNotParse) {
    // Each value tries another way of reading: text that is no number, a number between blanks, a
    // number other than 0 or 1, and a plain "0" that differs from the default.
    SetServices(
        R"({"analytics_remote": {"in_interval": "abc", "in_startlv": " 7 ", "banner": "2", "show_ad": "0"},
                    "analytics_remote_delay_s": 0.5})");
    StartWrapperOnly();
    EXPECT_TRUE(Logged("onCommandCenterUpdate"));
    EXPECT_TRUE(Logged("IsCommandCenterReady false"));
    // The remote "0" would turn this off, so true shows that the default is still in use.
    EXPECT_TRUE(GAWrapper::ShowAd());
    EXPECT_EQ(GAWrapper::InterstitialStartLevel(), 3);
    EXPECT_EQ(GAWrapper::revive_ruler(), 0);
    EXPECT_EQ(GAWrapper::GetRemoteString("in_startlv", "d"), "d");

    // Passes the 0.5 s delay, so the same getters now answer from the remote values.
    StepSeconds(0.55);
    EXPECT_EQ(CountLogged("onCommandCenterUpdate"), 2);  // the update notification
    EXPECT_FALSE(GAWrapper::ShowAd());
    // "abc" is present but is no number, so the default 15 stands; the string getter below still
    // returns it as it is.
    EXPECT_EQ(GAWrapper::InterstitialInterval(), 15);
    EXPECT_EQ(GAWrapper::InterstitialStartLevel(), 7);
    EXPECT_EQ(GAWrapper::InterstitialLevel(), 1);  // absent: the default passed to the service
    EXPECT_FALSE(GAWrapper::IsShowUIBanner());     // only exactly 1 is true
    EXPECT_EQ(GAWrapper::GetRemoteString("in_interval", "d"), "abc");
}

TEST_F(GAWrapperTest, GetRemoteBoolKeepsTheLastRemoteAnswerWithoutTouchingProfileKeys) {
    // The remote key "Coins" has the same name as the player's coin preference on purpose. Were an
    // answer stored under the bare key, the 1 would overwrite the 250 coins.
    SetServices(R"({"analytics_remote": {"Coins": "1", "flag": "1"}, "analytics_remote_delay_s": 0})");
    GGame::Game::User().Init();
    GGame::Game::User().Coins.Value(250);
    StartWrapperOnly();
    Step();
    EXPECT_TRUE(GAWrapper::GetRemoteBool("flag", false));
    EXPECT_TRUE(GAWrapper::GetRemoteBool("Coins", false));
    // The fallback -1 can't be mistaken for a stored value, so a missing key fails too.
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", -1), 250);
    EXPECT_EQ(engine::Prefs::Get().GetInt(std::string(GAWrapper::RemoteBoolPrefix) + "flag", -1), 1);

    // Drops the remote values set above. After the restart a true for "flag" can only come from
    // the stored answer, since the default passed is false; "other" was never asked for and gets
    // its default.
    platform::ServicesConfig::Set({});
    RestartApp();
    StartWrapperOnly();  // remote values not ready yet
    EXPECT_TRUE(GAWrapper::GetRemoteBool("flag", false));
    EXPECT_FALSE(GAWrapper::GetRemoteBool("other", false));
}

class GAWrapperABTest : public GAWrapperTest, public ::testing::WithParamInterface<int> {};

TEST_P(GAWrapperABTest, AStoredGroupIsKeptAndSetsTheDimension) {
    // The group must be stored before the wrapper starts, as the wrapper sends the dimension at
    // its start: 0 gives "level-a", 1 gives "level-b".
    engine::Prefs::Get().SetInt("ABTest", GetParam());
    StartWrapperOnly();
    ASSERT_NE(GAWrapper::Instance, nullptr);
    EXPECT_EQ(GAWrapper::Instance->ABTest.B(), GetParam() != 0);
    EXPECT_EQ(Records().at(0)["value"], GetParam() ? "level-b" : "level-a");
    EXPECT_TRUE(GAWrapper::Inited);
}

INSTANTIATE_TEST_SUITE_P(Groups, GAWrapperABTest, ::testing::Values(0, 1));

TEST_F(GAWrapperTest, ANewPlayerIsDrawnIntoAGroupOnceForTheInstallation) {
    StartWrapperOnly();
    // The fallback -1 is neither group, so the assertion fails if none was stored.
    int group = engine::Prefs::Get().GetInt("ABTest", -1);
    ASSERT_TRUE(group == 0 || group == 1);
    for (int run = 0; run < 3; ++run) {
        // The clock is moved before the restart, so the wrapper starts at 137, 274 and 411 ms past
        // the epoch in turn and would have a new moment to draw from.
        platform::WallClock::UseSimulated(kEpochMs + 137 * (run + 1));  // another millisecond, another draw
        RestartApp();
        StartWrapperOnly();
        EXPECT_EQ(GAWrapper::Instance->ABTest.Value(), group);
    }
}

// Puts a record on one line to compare with an expected text. Anything but a design or resource
// record is read as a progression and must have status, p1 and p2; p3 and score are added when
// present, so a score of 0 is still written.
std::string Describe(const nlohmann::json& r) {
    if (r["kind"] == "design") return "design " + r["event"].get<std::string>();
    if (r["kind"] == "resource")
        return "resource " + r["flow"].get<std::string>() + " " + r["currency"].get<std::string>() + " " +
               std::to_string(r["amount"].get<int>()) + " " + r["item_type"].get<std::string>() + " " +
               r["item_id"].get<std::string>();
    std::string s =
        r["status"].get<std::string>() + " " + r["p1"].get<std::string>() + " " + r["p2"].get<std::string>();
    if (r.contains("p3")) s += " " + r["p3"].get<std::string>();
    if (r.contains("score")) s += " score " + std::to_string(r["score"].get<int>());
    return s;
}

TEST_F(GAWrapperTest, EventOperationsSendTheirTexts) {
    StartWrapperOnly();
    // Pairs a call with the exact text of its record, spelling included. The order of arguments
    // and text can differ: PE_ResetClickCount(5, 3) gives "3 5", and Ad_Inter_Show_Times("a1", 5)
    // puts the 5 first.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { GAWrapper::DE_ShopSelect(7); }, "design homepage:shop:skin_7"},
        {[] { GAWrapper::HomePageGamePageLevelRepeatDead(4, 2); },
         "design homePage:gamePage:repeat:repeat_4:2"},
        {[] { GAWrapper::DE_Tenjin_Deeplink("x"); }, "design tenjin:deeplink:x"},
        {[] { GAWrapper::Ad_Inter_Show_Times("a1", 5); }, "design inter:show:5:a1"},
        {[] { GAWrapper::Ad_Banner_Loaded_Times("f2"); }, "design banner:filling:f2"},
        {[] { GAWrapper::PE_ResetClickCount(5, 3); }, "Complete continuePage2 3 5"},
        {[] { GAWrapper::PE_VideoRevive(9); }, "Fail revival_get rewardVideo people score 9"},
        {[] { GAWrapper::PE_VideoReviveClick(false, 9); }, "Fail Continue_get no 9"},
        {[] { GAWrapper::PE_ChallengeFail(3, true); }, "Fail continuePage3 time 3"},
        {[] { GAWrapper::PE_ClickShop(4); }, "Start shop_click 4"},
        {[] { GAWrapper::PE_ShopGetColor(2, 3); }, "Start shop_color color_2_3"},
        {[] { GAWrapper::PE_SKinRewardGet(6); }, "Complete SkinGet_page 6"},
        {[] { GAWrapper::Guide5_Revers(); }, "Complete guide5_revers people"},
        {[] { GAWrapper::RE_ShopGoldBuySteerWheel(4, 300); }, "resource Sink gold 300 steer_get steer_4"},
        {[] { GAWrapper::RE_TimeRevive(); }, "resource Source time 5 continue videoAd"},
        {[] { GAWrapper::RE_ShopVideoSkin(); }, "resource Source skin 1 skin_get ramdom_video"},
    };
    // The wrapper has already sent records at its start, so the comparison begins after them.
    size_t before = Records().size();
    for (auto& c : cases) c.first();
    auto records = Records();
    // One record per call is required; otherwise record before + i would no longer belong to case
    // i.
    ASSERT_EQ(records.size(), before + cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Describe(records[before + i]), cases[i].second);
}

TEST_F(GAWrapperTest, TheRewardTimerLeavesOutTheTimeTheAppWasPaused) {
    StartWrapperOnly();
    GAWrapper& ga = *GAWrapper::Instance;
    ga.StartRewardTimer("Coin");
    EXPECT_EQ(ga.currentRewardedVideoPlacement, "Coin");
    StepSeconds(1);
    // Of the 4 s between start and stop, the 2 s up to the resume don't count: 1 s + 1 s gives
    // 2000 ms. The 50 ms tolerance leaves room for whole frames.
    engine->PostApplicationPause(true);
    StepSeconds(2);
    engine->PostApplicationPause(false);
    StepSeconds(1);
    int64_t ms = ga.StopRewardTimer("Coin");
    EXPECT_NEAR(double(ms), 2000.0, 50.0);
    EXPECT_TRUE(ga.currentRewardedVideoPlacement.empty());
}

}  // namespace
