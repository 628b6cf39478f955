// Tic-tac-toe in the real binary, on a table of its levels only (a copy of the content), played by
// its bot: headless, whole games through the game's own screens, at the default skill and at skill
// 0; and in the window under SDL's offscreen driver, a screenshot in the middle of a game, where a
// player must see the board with its grid, the marks drawn so far, both hands and the rival.

#include <gtest/gtest.h>

#include <string>

#include "render/OneGameWindow.h"

namespace {

class XoXBinaryTest : public ::testing::Test {
  protected:
    // Levels won in a two-level run per seed, and checks that both levels were played out.
    int WinsOver(int firstSeed, int lastSeed, const std::string& extra = "") {
        int wins = 0;
        for (int seed = firstSeed; seed <= lastSeed; ++seed) {
            std::string lines = m_game.PlayHeadless(2, seed, extra);
            EXPECT_NE(lines.find("level 1 XoX/Level_1: "), std::string::npos) << "seed " << seed << "\n"
                                                                              << lines;
            EXPECT_NE(lines.find("level 2 XoX/Level_2: "), std::string::npos) << "seed " << seed << "\n"
                                                                              << lines;
            for (size_t at = lines.find(": won"); at != std::string::npos; at = lines.find(": won", at + 1))
                ++wins;
        }
        return wins;
    }

    OneGameWindow m_game{"XoX"};
};

TEST_F(XoXBinaryTest, TheBotWinsMostLevelsAtTheDefaultSkillAndFewAtSkillZero) {
    const int wins = WinsOver(1, 20);
    EXPECT_GE(wins, 24) << "of 40";
    EXPECT_LE(wins, 38) << "of 40";
    EXPECT_LE(WinsOver(1, 5, "--bot-skill 0"), 2) << "of 10";
}

bool Ink(int r, int g, int b) {
    return b > 150 && r < 110 && g < 140;
}
bool RivalPink(int r, int g, int b) {
    return r > 170 && g < 110 && b > 70 && b < 150;
}
bool Paper(int r, int g, int b) {
    return r > 225 && g > 225 && b > 215;
}
bool Skin(int r, int g, int b) {
    return r > 200 && g > 150 && b > 110 && r > g && g > b && r - b > 30;
}

TEST_F(XoXBinaryTest, MidGameShowsTheBoardTheMarksBothHandsAndTheRival) {
    Picture pic;
    m_game.Shoot(900, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    auto count = [&](int x0, int y0, int x1, int y1, auto&& test) { return pic.Count(x0, y0, x1, y1, test); };
    // The paper in the middle of the screen, with the dark grid lines across it.
    EXPECT_GT(count(w / 6, h * 2 / 5, w * 5 / 6, h * 2 / 3, Paper), w * h / 12) << "no board";
    EXPECT_GT(count(w / 6, h * 2 / 5, w * 5 / 6, h * 2 / 3,
                    [](int r, int g, int b) { return r < 90 && g < 90 && b < 110; }),
              1500)
        << "no grid";
    // The player's blue marks on it, and the rival's red one.
    EXPECT_GT(count(w / 6, h * 3 / 8, w * 5 / 6, h * 2 / 3, Ink), 800) << "no blue mark";
    EXPECT_GT(count(w / 6, h * 3 / 8, w * 5 / 6, h * 2 / 3,
                    [](int r, int g, int b) { return r > 190 && g < 90 && b < 90; }),
              300)
        << "no red mark";
    // The rival at the top, in pink, and the two hands.
    EXPECT_GT(count(w / 4, 40, w * 3 / 4, h / 3, RivalPink), 6000) << "no rival";
    EXPECT_GT(count(0, 0, w - 1, h - 1, Skin), 2500) << "no hands";
}

}  // namespace
