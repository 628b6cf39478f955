// The tic-tac-toe bot: how it weighs cells against a rival who plays at random, and whole games it
// plays from what the board shows, at the default skill and at skill 0.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "XoXFixture.h"
#include "minigames/arcade/xox/XoXBot.h"
#include "minigames/arcade/xox/XoXPlanner.h"

namespace {

constexpr int _ = XoXPlanner::Free, M = XoXPlanner::Mine, T = XoXPlanner::Theirs;

struct PlanCase {
    const char* name;
    XoXPlanner::Board board;
    int best;
    int worst;
};

class XoXPlannerTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(XoXPlannerTest, PicksTheCellThatHelpsOrHurtsMost) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(XoXPlanner::Best(c.board), c.best);
    EXPECT_EQ(XoXPlanner::Worst(c.board), c.worst);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, XoXPlannerTest,
    ::testing::Values(
        // Its own line to complete; the worst move leaves it and the rival's open, away from both.
        PlanCase{"Win", {M, M, _, T, T, _, _, _, _}, 2, 7},
        // The rival's line to block; the worst move leaves it open and completes nothing.
        PlanCase{"Block", {M, _, _, T, T, _, M, _, _}, 5, 2},
        // Only one cell left: both take it.
        PlanCase{"Last", {M, T, M, M, T, T, T, M, _}, 8, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XoXPlannerOdds, AgainstARandomRivalTheBestPlayNeverLosesAndTheWorstRarelyEndsWell) {
    const XoXPlanner::Board empty{};
    EXPECT_NEAR(XoXPlanner::Chance(empty, true), 1.0, 1e-6);
    EXPECT_NEAR(XoXPlanner::Chance(empty, false), 0.099, 0.001);
    EXPECT_EQ(XoXPlanner::Winner({M, M, M, T, T, _, _, _, _}), M);
    EXPECT_EQ(XoXPlanner::Winner({M, T, M, _, T, _, M, T, _}), T);
    EXPECT_EQ(XoXPlanner::Winner(empty), 0);
}

class XoXBotTest : public XoXFixture {
  protected:
    bool PlayWithBot(const std::string& templatePath, float skill, uint32_t seed) {
        Start(templatePath, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(120)) << "seed " << seed;
        return Decided() && Outcome().won;
    }
};

// Forty games, the templates in turn (one seed plays the same game on both: their rules are one).
TEST_F(XoXBotTest, WinsMostGamesAtTheDefaultSkillAndFewAtSkillZero) {
    for (float skill : {0.9f, 0.f}) {
        int wins = 0;
        std::string record;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            bool won = PlayWithBot(seed % 2 ? "Level/XoX/Level_1" : "Level/XoX/Level_2", skill, seed);
            // Whole games: decided by a line or a full board, never in the middle.
            int marks = 0;
            for (int i = 0; i < 9; ++i) marks += Game().Mark(i) > 0 ? 1 : 0;
            EXPECT_GE(marks, 5) << "seed " << seed;
            wins += won ? 1 : 0;
            record += won ? 'W' : 'L';
        }
        std::printf("xox bot at skill %.1f, seeds 1-40: %s (%d won)\n", skill, record.c_str(), wins);
        if (skill > 0) {
            EXPECT_GE(wins, 24);
            EXPECT_LE(wins, 38);
        } else {
            EXPECT_LE(wins, 8);
        }
    }
}

TEST_F(XoXBotTest, ThinksBeforeItChoosesAndTapsOnlyInItsTurn) {
    Start();
    StartBot(0.9f, 3);
    Step(10);
    EXPECT_TRUE(Game().IsSelecting());
    ASSERT_TRUE(StepUntil([this] { return !Game().IsSelecting(); }, 3));
    ASSERT_TRUE(StepUntil(
        [this] {
            return Game().Mark(0) + Game().Mark(1) + Game().Mark(2) + Game().Mark(3) + Game().Mark(4) +
                       Game().Mark(5) + Game().Mark(6) + Game().Mark(7) + Game().Mark(8) >
                   0;
        },
        10));
    // Every mark the board records came from a tap in the player's own turn: the sides alternate.
    int player = 0, rival = 0;
    while (!Decided() && Now() < 90) {
        Step();
        player = rival = 0;
        for (int i = 0; i < 9; ++i)
            (Game().Mark(i) == XoXLevel::PlayerMark ? player : rival) += Game().Mark(i) > 0;
        ASSERT_TRUE(player == rival || player == rival + 1) << player << " " << rival;
    }
    EXPECT_TRUE(Decided());
}

}  // namespace
