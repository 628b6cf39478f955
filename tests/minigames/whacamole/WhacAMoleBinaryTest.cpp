// Whac-a-mole in the real binary, on a table of its levels only (a copy of the content), played by
// its bot: headless, every template through the game's own screens; and in the window under SDL's
// offscreen driver, where a player must see the row of holes, the risen dolls and the count of hits.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class WhacAMoleBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"WhacAMole"};
};

bool Dress(int r, int g, int b) {
    return r > 200 && g > 110 && g < 160 && b < 70;
}
bool Cabinet(int r, int g, int b) {
    return r < 80 && g > 120 && g < 200 && b > 100 && b < 180;
}
bool Pit(int r, int g, int b) {
    return r < 30 && g < 30 && b < 35;
}
bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}
bool Yellow(int r, int g, int b) {
    return r > 220 && g > 180 && b < 80;
}

TEST_F(WhacAMoleBinaryTest, TheBotPlaysEveryTemplateThroughTheGamesScreens) {
    for (int seed : {1, 2}) m_game.ExpectEveryLevelPlayed(3, seed);
}

TEST_F(WhacAMoleBinaryTest, MidPlayShowsTheHolesTheRisenDollsAndTheCount) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int cabinet = pic.Count(0, 440, 539, 720, Cabinet);
    int pits = pic.Count(60, 460, 480, 560, Pit);
    int dolls = pic.Count(60, 340, 480, 560, Dress);
    int label = pic.Count(160, 30, 260, 80, Yellow);
    int count = pic.Count(260, 30, 380, 80, White);
    std::printf("mid-play: cabinet %d, pits %d, dolls %d, label %d, count %d\n", cabinet, pits, dolls, label,
                count);
    EXPECT_GT(cabinet, 50000) << "no cabinet";
    EXPECT_GT(pits, 5000) << "no holes";
    EXPECT_GT(dolls, 600) << "no doll risen";
    EXPECT_GT(label, 200) << "no HITS label";
    EXPECT_GT(count, 300) << "no count of hits";
}

}  // namespace
