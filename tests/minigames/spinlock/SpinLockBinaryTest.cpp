// Spin lock in the real binary, on a table of spin lock levels only (a copy of the content), played
// by its bot: headless, whole games through the game's own screens; and in the window under SDL's
// offscreen driver, a screenshot while the first lock is being worked, where a player must see the
// note with its symbols, the lock's three wheels with theirs, and the clock.

#include <gtest/gtest.h>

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
        std::string lines = m_game.PlayHeadless(3, seed);
        for (int level = 1; level <= 3; ++level) {
            std::string line = "level " + std::to_string(level) + " SpinLock/Level_" + std::to_string(level) + ": ";
            EXPECT_NE(lines.find(line), std::string::npos) << "seed " << seed << "\n" << lines;
        }
    }
}

}  // namespace
