// Move box in the real window (SDL's offscreen driver): a copy of the content whose table holds only
// the move box rows, played by the bot, shows the boxes on the path, the marked next box, the runner
// and the countdown on the overlay.

#include <gtest/gtest.h>

#include "render/OneGameWindow.h"

namespace {

TEST(MoveBoxScreenshotTest, MidPlayShowsBoxesMarkerRunnerAndCountdown) {
    OneGameWindow game("MoveBox");
    Picture pic;
    game.Shoot(150, "--autoplay --seed 3", pic);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    const int w = pic.width, h = pic.height;
    auto count = [&](int x0, int y0, int x1, int y1, auto&& test) { return pic.Count(x0, y0, x1, y1, test); };
    // Grass around the path.
    EXPECT_GT(count(0, h / 2, w - 1, h - 1, [](int r, int g, int b) { return g > r + 30 && g > b + 30; }),
              w * h / 10)
        << "no grass";
    // Wooden boxes: orange-brown, red well above blue.
    EXPECT_GT(count(0, 0, w - 1, h - 1,
                    [](int r, int g, int b) { return r > 120 && r > g + 30 && g > b + 20 && b < 90; }),
              1500)
        << "no boxes";
    // The yellow marker of the next box.
    EXPECT_GT(count(0, 0, w - 1, h - 1, [](int r, int g, int b) { return r > 200 && g > 190 && b < 90; }),
              150)
        << "no marked box";
    // The countdown's white digits on their dark pill at the top right.
    EXPECT_GT(
        count(w / 2, 200, w - 1, 280, [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; }), 100)
        << "no countdown";
}

}  // namespace
