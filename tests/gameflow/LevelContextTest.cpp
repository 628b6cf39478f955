// What a level sees of the game through LevelContext: the game flow's state and reports, and
// nothing that breaks when there is no game around it.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "engine/core/Random.h"
#include "gameflow/LevelContext.h"

namespace {

using LevelContextTest = GameFlowFixture;

// StartGame is not called, so there is no GamePlay to forward to: reports must do nothing and
// reads must give defaults.
TEST_F(LevelContextTest, WithoutAGameEveryCallIsSafeAndReadsAFreshLevel) {
    ASSERT_EQ(GamePlay::Instance, nullptr);
    LevelContext::GameSuccess();
    LevelContext::GameFail();
    LevelContext::PlayStarted();
    LevelContext::Score(4);
    LevelContext::Progress(0.5f);
    LevelContext::AddCoins(3);
    LevelContext::Shake({0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(LevelContext::IsPlaying());
    // Zero is no real level, as numbering starts at 1.
    EXPECT_EQ(LevelContext::CurrentLevel(), 0);
    EXPECT_EQ(LevelContext::Score(), 0);
    EXPECT_EQ(LevelContext::Progress(), 0.f);
    EXPECT_FALSE(LevelContext::IsSkipping());
    EXPECT_EQ(LevelContext::Level(), nullptr);
    EXPECT_EQ(LevelContext::MiniGame(), nullptr);
    // Compares addresses: it has to be the shared generator itself, not an equal copy.
    EXPECT_EQ(&LevelContext::Random(), &engine::Random::Shared());
}

TEST_F(LevelContextTest, ReportsAndStateGoToTheGameFlowOfTheCurrentLevel) {
    GamePlay& game = StartGame();
    std::vector<LevelOutcome> outcomes;
    game.AddOutcomeListener([&](const LevelOutcome& o) { outcomes.push_back(o); });
    EXPECT_EQ(LevelContext::Level(), game.Level);
    EXPECT_EQ(LevelContext::CurrentLevel(), 1);
    EXPECT_TRUE(LevelContext::IsPlaying());
    // Coins add up over calls, 2 + 3 = 5, where a plain overwrite would leave 3.
    LevelContext::AddCoins(2);
    LevelContext::AddCoins(3);
    EXPECT_EQ(game.CoinCollected, 5);
    LevelContext::Progress(0.25f);
    // Exact comparison works because 0.25 has an exact float form.
    EXPECT_EQ(game.Progress(), 0.25f);

    LevelContext::GameFail();
    LevelContext::GameSuccess();  // decided once: the first report wins
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].won);
    EXPECT_FALSE(LevelContext::IsPlaying());
}

TEST_F(LevelContextTest, AScoreAboveTheBestIsStoredWhenTheLevelIsDecided) {
    GamePlay& game = StartGame();
    LevelContext::Score(5);
    EXPECT_EQ(Profile().BestScore.Value(), 0);  // only a decided level counts
    // No frame is stepped before the next check, so the best score must be stored within this
    // call.
    LevelContext::GameSuccess();
    EXPECT_EQ(Profile().BestScore.Value(), 5);
    EXPECT_TRUE(game.IsNewRecord);

    // The second round scores 3 against a best of 5. The record flag was true after the first
    // round, so reading false at the end shows that it does not carry over.
    game.Play();
    LevelContext::Score(3);
    LevelContext::GameFail();
    EXPECT_EQ(Profile().BestScore.Value(), 5);
    EXPECT_FALSE(game.IsNewRecord);
}

}  // namespace
