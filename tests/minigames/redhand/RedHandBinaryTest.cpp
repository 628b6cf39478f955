// Red hand in the real binary, on a table of red hand levels only (a copy of the content), played by
// its bot: headless, whole games through the game's own screens; and in the window under SDL's
// offscreen driver, a screenshot in the middle of a game, where a player must see both pairs of
// hands, both rows of hearts and the warning of a slap coming.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class RedHandBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"RedHand"};
};

bool Skin(int r, int g, int b) {
    return r > 200 && g > 150 && b > 100 && r > g && g > b && r - b > 40;
}
bool HeartRed(int r, int g, int b) {
    return r > 170 && g < 90 && b > 40 && b < 130;
}
bool Pink(int r, int g, int b) {
    return r > 230 && g > 50 && g < 120 && b > 120 && b < 190;
}

TEST_F(RedHandBinaryTest, TheBotPlaysEveryLevelThroughTheGamesScreens) {
    for (int seed : {1, 2}) {
        m_game.ExpectEveryLevelPlayed(3, seed);
    }
}

TEST_F(RedHandBinaryTest, MidGameShowsBothPairsOfHandsBothRowsOfHeartsAndTheWarning) {
    // At skill 0 the bot presses start and never dodges: at frame 200 (3.3 s) the opponent's first
    // slap is coming, with its warning up.
    Picture pic;
    m_game.Shoot(200, "--autoplay --bot-skill 0 --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    int rivalHands = pic.Count(0, h / 5, w - 1, h / 2, Skin);
    int playerHands = pic.Count(0, h / 2, w - 1, 4 * h / 5, Skin);
    int rivalHearts = pic.Count(w / 4, 0, 3 * w / 4, h / 8, HeartRed);
    int playerHearts = pic.Count(w / 3, 5 * h / 6, w - 1, 19 * h / 20, HeartRed);
    int warning = pic.Count(0, 2 * h / 3, w - 1, 5 * h / 6, Pink);
    std::printf("hands %d / %d, hearts %d / %d, warning %d\n", rivalHands, playerHands, rivalHearts,
                playerHearts, warning);
    EXPECT_GT(rivalHands, 8000) << "no rival hands in the upper half";
    EXPECT_GT(playerHands, 8000) << "no player hands below the middle";
    EXPECT_GT(rivalHearts, 2000) << "no rival hearts at the top, between the buttons";
    EXPECT_GT(playerHearts, 2000) << "no player hearts at the bottom";
    EXPECT_GT(warning, 20000) << "no warning of the slap";
}

}  // namespace
