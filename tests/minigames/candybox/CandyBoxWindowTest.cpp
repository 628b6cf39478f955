// Candy box pairs in the real binary, on a table of candy box levels only (a copy of the content),
// played by its bot: headless, whole levels through the game's own screens; and in the window under
// SDL's offscreen driver, a picture in the middle of the first stage, where a player must see the
// crate, the six boxes on their cloth, an open box with its candy and the clock.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

TEST(CandyBoxWindowTest, TheBotPlaysWholeLevelsThroughTheGamesScreens) {
    OneGameWindow game("CandyBox");
    for (int seed : {1, 2}) {
        game.ExpectEveryLevelPlayed(3, seed);
    }
}

TEST(CandyBoxWindowTest, MidPlayShowsTheCrateTheBoxesAnOpenCandyAndTheClock) {
    OneGameWindow game("CandyBox");
    Picture pic;
    // Seed 3: at frame 420 (7 s) the bot has the first box of a pair open, a red gumball inside.
    game.Shoot(420, "--autoplay --seed 3", pic);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    auto count = [&](int x0, int y0, int x1, int y1, auto&& test) { return pic.Count(x0, y0, x1, y1, test); };
    int crate = count(0, 100, w - 1, 360,
                      [](int r, int g, int b) { return r > 130 && r > g + 40 && g > b + 20 && b < 110; });
    int cloth = count(0, 380, w - 1, 800, [](int r, int g, int b) { return g > 190 && b > 180 && r < 150; });
    int ribbons =
        count(0, 380, w - 1, 800, [](int r, int g, int b) { return r > 190 && g < 90 && b > 70 && b < 160; });
    int lids = count(0, 380, w - 1, 800, [](int r, int g, int b) { return r > 225 && g > 205 && b > 225; });
    int gumball = count(0, 380, w - 1, 800, [](int r, int g, int b) { return r > 170 && g < 60 && b < 70; });
    int clock = count(w / 2 - 70, 140, w / 2 + 70, 190,
                      [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; });
    std::printf("crate %d, cloth %d, ribbons %d, lids %d, gumball %d, clock %d\n", crate, cloth, ribbons,
                lids, gumball, clock);
    EXPECT_GT(crate, 20000) << "no crate at the top";
    EXPECT_GT(cloth, 30000) << "no cloth under the boxes";
    EXPECT_GT(ribbons, 4000) << "no ribbons on the lids";
    EXPECT_GT(lids, 20000) << "no box lids";
    EXPECT_GT(gumball, 300) << "no candy in the open box";
    EXPECT_GT(clock, 150) << "no clock digits";
}

}  // namespace
