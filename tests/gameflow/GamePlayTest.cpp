// The level cycle: start-up into the stored level, the state guard, the end sequences and the rows.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/LevelTable_LevelDatas.h"

ENGINE_REGISTER_TYPE(TestLevel, Level, "TestLevel") { type.Field("Row", &TestLevel::Row); }

namespace {

using GamePlayTest = GameFlowFixture;

TEST_F(GamePlayTest, ACleanInstallStartsStraightIntoLevelOne) {
    GamePlay& game = StartGame();
    EXPECT_EQ(game.GameState, GameState::Gaming);
    EXPECT_EQ(game.CurrentLevel, 1);
    ASSERT_NE(CurrentTestLevel(), nullptr);
    EXPECT_EQ(CurrentTestLevel()->Row, 0);
    EXPECT_TRUE(CurrentTestLevel()->started);
    EXPECT_EQ(Profile().LevelPlayNew.Value(), 1);
    EXPECT_EQ(Profile().CurrentPlayCount, 1);
    EXPECT_FALSE(game.IsStageReady);
    StepSeconds(0.4);
    EXPECT_TRUE(game.IsStageReady);
    auto& store = engine::Prefs::Get();
    EXPECT_EQ(store.GetInt("LevelNum", -1), 1);
    EXPECT_EQ(store.GetInt("SoundEnable", -1), 1);
    EXPECT_EQ(store.GetInt("Coins", -1), 0);
}

// The win is in the store, with the next level number and the coins it earned, before anybody
// hears of it: a run that ends during the celebration does not replay the level or lose the coins.
TEST_F(GamePlayTest, SuccessStoresTheNextLevelAndTheRewardBeforeTheOutcomeIsReported) {
    GamePlay& game = StartGame();
    std::vector<LevelOutcome> outcomes;
    int storedLevel = 0, storedOwed = 0;
    game.AddOutcomeListener([&](const LevelOutcome& o) {
        outcomes.push_back(o);
        storedLevel = engine::Prefs::Get().GetInt("LevelNum", 0);
        storedOwed = engine::Prefs::Get().GetInt("OwedCoinReward", 0);
    });
    StepSeconds(2);
    game.CoinCollected = 20;
    game.GameSuccess();
    game.GameSuccess();  // a level is decided once
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].won);
    EXPECT_NEAR(outcomes[0].seconds, 2.0, 0.05);
    EXPECT_EQ(storedLevel, 2);
    EXPECT_EQ(storedOwed, 360);
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_EQ(game.CurrentLevel, 1);
    StepSeconds(0.45);
    EXPECT_EQ(Profile().LevelNum(), 2);
    EXPECT_EQ(CurrentTestLevel()->confetti, 1);
}

TEST_F(GamePlayTest, SuccessDuringTheFailureSequenceChangesNothing) {
    GamePlay& game = StartGame();
    std::vector<LevelOutcome> outcomes;
    game.AddOutcomeListener([&](const LevelOutcome& o) { outcomes.push_back(o); });
    game.GameFail();
    Step(3);
    game.GameSuccess();
    StepSeconds(1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].won);
    EXPECT_EQ(CurrentTestLevel()->confetti, 0);
    EXPECT_EQ(Profile().LevelFailNew.Value(), 1);
}

// A level left during its celebration stays won: the next level loads, once, and the coins the win
// earned are paid although the coin reward screen never came.
TEST_F(GamePlayTest, ARestartDuringTheSuccessSequenceKeepsTheWinAndItsCoins) {
    GamePlay& game = StartGame();
    game.GameSuccess();
    Step(2);
    game.Restart();
    StepSeconds(1);
    EXPECT_EQ(Profile().LevelNum(), 2);
    EXPECT_EQ(game.CurrentLevel, 2);
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(engine::Prefs::Get().GetInt("Coins", 0), 300);
    EXPECT_EQ(engine::Prefs::Get().GetInt("OwedCoinReward", -1), 0);
}

TEST_F(GamePlayTest, PlayOfALevelLoadsThatLevel) {
    GamePlay& game = StartGame();
    game.Play(3);
    EXPECT_EQ(game.CurrentLevel, 3);
    Step();
    EXPECT_EQ(CurrentTestLevel()->Row, 2);
}

// A long session keeps the templates of the game it is in, not of every game it played: coming back
// to a game after two others holds as many objects as coming to it after one.
TEST_F(GamePlayTest, TheTemplatesOfAGameLeftBehindAreGivenBack) {
    std::string table = R"({"type": "LevelTable_LevelDatas", "LevelDatas": [)";
    const char* folders[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        std::string f = folders[i];
        table += (i ? "," : "") + std::string(R"({"LevelID": )") + std::to_string(i + 1) + R"(, "Folder": ")" + f +
                 R"(", "Name": "Level_1"})";
        WriteContent("Level/" + f + "/Part", R"({"name": "Part", "children": [{"name": "P1"}, {"name": "P2"}]})");
        WriteContent("Level/" + f + "/Level_1",
                     R"({"name": "Row", "components": [{"type": "TestLevel", "Row": )" + std::to_string(i) +
                         R"(}], "children": [{"template": "Level/)" + f + R"(/Part"}, {"template": "Level/)" + f +
                         R"(/Part"}]})");
    }
    WriteContent("Table/LevelTable_LevelDatas_a", table + "]}");
    WriteContent("Table/LevelTable_LevelDatas_b", table + "]}");
    WriteContent("Scenes/Main", R"({"objects": [{"name": "GamePlay", "components": [{"type": "GamePlay"}]}]})");
    engine->LoadSceneNow("Main");
    Step();
    GamePlay& game = *GamePlay::Instance;
    game.Play(2);
    Step();
    const size_t afterOne = engine->ObjectCount();
    game.Play(3);
    Step();
    game.Play(2);
    Step();
    EXPECT_EQ(CurrentTestLevel()->Row, 1);
    EXPECT_EQ(engine->ObjectCount(), afterOne);
    // A replay keeps its own.
    game.Play(2);
    Step();
    EXPECT_EQ(engine->ObjectCount(), afterOne);
}

struct RowCase {
    int level;
    int row;
};

class GamePlayRowTest : public GameFlowFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(GamePlayRowTest, RowsCycleThroughTheTable) {
    WriteGame(40);
    engine::Prefs::Get().SetInt("LevelNum", GetParam().level);
    engine->LoadSceneNow("Main");
    Step();
    EXPECT_EQ(GamePlay::Instance->CurrentLevel, GetParam().level);  // the number played is L, never the row
    EXPECT_EQ(CurrentTestLevel()->Row, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlayRowTest,
                         ::testing::Values(RowCase{1, 0}, RowCase{40, 39}, RowCase{41, 0}, RowCase{85, 4}));

TEST_F(GamePlayTest, FirstStartIsReportedOncePerLevelNumber) {
    GamePlay& game = StartGame();
    game.GameFail();
    StepSeconds(0.5);
    Profile().LevelPlayNew.Value(5);  // as if a later level had been started before
    game.Restart();
    EXPECT_EQ(Profile().LevelPlayNew.Value(), 1);
    int before = Profile().LevelPlayNew.Value();
    game.Restart();
    EXPECT_EQ(Profile().LevelPlayNew.Value(), before);
}

TEST_F(GamePlayTest, ThemeSelectionFollowsTheLevelNumber) {
    for (int i = 1; i <= 6; ++i)
        WriteContent("Theme/" + std::to_string(i), R"({"name": "Theme)" + std::to_string(i) + R"("})");
    GamePlay& game = StartGame();
    struct Step_ {
        int level;
        bool changed;
        const char* name;
    };
    for (auto s : {Step_{2, true, "Theme6"}, Step_{12, true, "Theme3"}, Step_{27, true, "Theme1"}, Step_{27, false, "Theme1"}}) {
        game.CurrentLevel = s.level;
        EXPECT_EQ(game.ResetTheme(), s.changed) << s.level;
        ASSERT_NE(game.Theme, nullptr);
        EXPECT_EQ(game.Theme->GetName(), s.name);
    }
}

}  // namespace
