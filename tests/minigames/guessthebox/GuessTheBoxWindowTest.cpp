// Guess the box in the real binary, on a table of its levels only (a copy of the content), played by
// its bot: headless, whole levels through the game's own screens; and in the window under SDL's
// offscreen driver, a picture mid-shuffle, where a player must see the row of red curtains on the
// stage and the key display at the top.

#include <gtest/gtest.h>

#include <cstdio>

#include "render/OneGameWindow.h"

namespace {

TEST(GuessTheBoxWindowTest, TheBotPlaysWholeLevelsThroughTheGamesScreens) {
    OneGameWindow game("GuessTheBox");
    for (int seed : {1, 2}) game.ExpectEveryLevelPlayed(3, seed);
}

TEST(GuessTheBoxWindowTest, MidPlayShowsTheCurtainsOnTheStageAndTheKeyDisplay) {
    OneGameWindow game("GuessTheBox");
    Picture pic;
    game.Shoot(420, "--autoplay --seed 3", pic);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    int curtains = pic.Count(0, h / 4, w - 1, 3 * h / 4, [](int r, int g, int b) { return r > 120 && g < 60 && b < 80; });
    int gold = pic.Count(0, h / 4, w - 1, 3 * h / 4, [](int r, int g, int b) { return r > 180 && g > 130 && b < 90; });
    int stage = pic.Count(0, h / 2, w - 1, h - 1, [](int r, int g, int b) { return r > 170 && g > 120 && b > 60 && b < 140; });
    // The key display between the game screen's buttons: its dark plate and the grey places of the parts.
    int plate = pic.Count(w / 4, h / 8, 3 * w / 4, h / 4, [](int r, int g, int b) { return r < 40 && g < 40 && b > r + 10 && b < 80; });
    int places = pic.Count(w / 4, h / 8, 3 * w / 4, h / 4, [](int r, int g, int b) { return r > 70 && r < 130 && g > 70 && b > r && b < r + 40; });
    std::printf("curtains %d, gold %d, stage %d, key plate %d, key places %d\n", curtains, gold, stage, plate, places);
    EXPECT_GT(curtains, 8000) << "no red curtains";
    EXPECT_GT(gold, 800) << "no gold trim on the curtains";
    EXPECT_GT(stage, 8000) << "no stage under the curtains";
    EXPECT_GT(plate, 5000) << "no key display at the top";
    EXPECT_GT(places, 2000) << "no places of the key parts in the display";
}

}  // namespace
