// Candy carving in the real binary, on a table of its levels only (a copy of the content), played
// by its bot: headless, every level played out; and in the window under SDL's offscreen driver,
// a screenshot while the needle carves, where a player must see the candy on its plate, the
// dashed outline still to carve, the needle over it and the start hint gone.

#include <gtest/gtest.h>

#include "render/OneGameWindow.h"

namespace {

class CandyCarvingBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"CandyCarving"};
};

TEST_F(CandyCarvingBinaryTest, AHeadlessBotRunPlaysEveryLevel) {
    for (int seed = 1; seed <= 3; ++seed) m_game.ExpectEveryLevelPlayed(3, seed);
}

bool Candy(int r, int g, int b) {
    return r > 190 && g > 120 && g < 215 && b < 120 && r > g;
}
bool Dash(int r, int g, int b) {
    return r > 60 && r < 130 && g < 70 && b < 40;
}
bool NeedleHandle(int r, int g, int b) {
    return r > 150 && g < 90 && b < 70;
}

TEST_F(CandyCarvingBinaryTest, MidCarvingShowsTheCandyTheDashesStillToCarveAndTheNeedle) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    // The candy disc fills the middle of the screen.
    EXPECT_GT(pic.Count(0, h / 4, w - 1, h * 3 / 4, Candy), w * h / 8) << "no candy";
    // Some of the dashed outline is still there to carve.
    EXPECT_GT(pic.Count(0, h / 4, w - 1, h * 3 / 4, Dash), 150) << "no dashes";
    // The needle's red handle stands over the candy.
    EXPECT_GT(pic.Count(0, h / 6, w - 1, h * 3 / 4, NeedleHandle), 150) << "no needle";
}

}  // namespace
