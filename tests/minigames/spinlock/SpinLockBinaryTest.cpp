// Spin lock in the real binary, on a table of spin lock levels only (a copy of the content), played
// by its bot: headless, whole games through the game's own screens; and in the window under SDL's
// offscreen driver, a screenshot while the first lock is being worked, where a player must see the
// note with its symbols, the lock's three wheels with theirs, and the clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class SpinLockBinaryTest : public ::testing::Test {
  protected:
    template <typename Fn>
    int Count(int x0, int y0, int x1, int y1, Fn&& test) const {
        return m_picture.Count(x0, y0, x1, y1, std::forward<Fn>(test));
    }

    OneGameWindow m_game{"SpinLock"};
    Picture m_picture;
};

TEST_F(SpinLockBinaryTest, TheBotPlaysWholeGamesThroughTheGamesScreens) {
    for (int seed : {1, 2}) {
        m_game.ExpectEveryLevelPlayed(3, seed);
    }
}

bool Paper(int r, int g, int b) {
    return r > 215 && g > 200 && b > 150 && r >= g && g >= b && r - b > 20 && r - b < 80;
}
bool Vivid(int r, int g, int b) {
    return std::max({r, g, b}) - std::min({r, g, b}) > 110;
}
bool ReaderRed(int r, int g, int b) {
    return r > 220 && g < 110 && b < 110;
}
bool Plate(int r, int g, int b) {
    return r > 200 && g > 200 && b > 190;
}

TEST_F(SpinLockBinaryTest, MidGameShowsTheNoteTheWheelsAndTheClock) {
    m_game.Shoot(420, "--autoplay --seed 3", m_picture);
    if (IsSkipped() || HasFatalFailure()) return;
    const int w = m_picture.width, h = m_picture.height;
    // The note across the upper part, with its three coloured symbols.
    EXPECT_GT(Count(0, h / 5, w - 1, 9 * h / 20, Paper), 40000) << "no note";
    EXPECT_GT(Count(0, h / 5, w - 1, 9 * h / 20, Vivid), 12000) << "no symbols on the note";
    // The lock's wheels below it: their light faces with symbols, the red bars of the reading row.
    EXPECT_GT(Count(0, h / 2, w - 1, 4 * h / 5, Plate), 15000) << "no wheel faces";
    EXPECT_GT(Count(0, h / 2, w - 1, 4 * h / 5, Vivid), 5000) << "no symbols on the wheels";
    EXPECT_GT(Count(0, h / 2, w - 1, 3 * h / 4, ReaderRed), 1500) << "no reading row";
    // The clock: white digits on its dark panel at the top middle.
    EXPECT_GT(Count(w / 3, h / 8, 2 * w / 3, h / 5,
                    [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; }),
              400)
        << "no clock digits";
    EXPECT_GT(
        Count(w / 3, h / 8, 2 * w / 3, h / 5, [](int r, int g, int b) { return r < 40 && g < 40 && b < 50; }),
        4000)
        << "no clock panel";
}

}  // namespace
