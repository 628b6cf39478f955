// Kendama in the real binary, on a table of its levels only (a copy of the content), played by its
// bot: headless, every template through the game's own screens; and in the window under SDL's
// offscreen driver, where a player must see the pipe with its balls, the track with the ring and the
// kendama with both cups, and before the first ball the hint.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/OneGameWindow.h"

namespace {

class KendamaBinaryTest : public ::testing::Test {
  protected:
    OneGameWindow m_game{"Kendama"};
};

bool PipeBlue(int r, int g, int b) {
    return b > 150 && r < 110 && g > 90 && g < 150;
}
bool TrackBrown(int r, int g, int b) {
    return r > 100 && r < 170 && g > 60 && g < 110 && b > 30 && b < 80;
}
bool RingRed(int r, int g, int b) {
    return r > 190 && g < 80 && b < 80;
}
bool CupYellow(int r, int g, int b) {
    return r > 210 && g > 170 && b < 70;
}
bool CupGreen(int r, int g, int b) {
    return g > 150 && r < 90 && b < 120;
}
bool BallInPipe(int r, int g, int b) {
    return (r > 170 && g > 80 && g < 140 && b < 60) || (r > 150 && g < 80 && b > 90) ||
           (b > 150 && r > 80 && g < 80);
}
bool HintYellow(int r, int g, int b) {
    return r > 200 && g > 170 && b < 90;
}

TEST_F(KendamaBinaryTest, TheBotPlaysEveryTemplateThroughTheGamesScreens) {
    for (int seed : {1, 2}) m_game.ExpectEveryLevelPlayed(3, seed);
}

TEST_F(KendamaBinaryTest, BeforeTheFirstBallThePipeTheTrackTheKendamaAndTheHintShow) {
    Picture pic;
    m_game.Shoot(90, "--autoplay --seed 5", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int pipe = pic.Count(30, 190, 140, 390, PipeBlue);
    int balls = pic.Count(55, 220, 120, 380, BallInPipe);
    int track = pic.Count(30, 370, 240, 520, TrackBrown);
    int ring = pic.Count(100, 400, 210, 520, RingRed);
    int cups = pic.Count(0, 560, 539, 760, CupYellow) + pic.Count(0, 560, 539, 760, CupGreen);
    int hint = pic.Count(40, 520, 500, 570, HintYellow);
    std::printf("start: pipe %d, balls %d, track %d, ring %d, cups %d, hint %d\n", pipe, balls, track, ring,
                cups, hint);
    EXPECT_GT(pipe, 1300) << "no pipe";
    EXPECT_GT(balls, 1000) << "no balls waiting in the pipe";
    EXPECT_GT(track, 1200) << "no track";
    EXPECT_GT(ring, 450) << "no ring over the track";
    EXPECT_GT(cups, 1000) << "no kendama cups";
    EXPECT_GT(hint, 1800) << "no hint";
}

TEST_F(KendamaBinaryTest, MidPlayShowsABallOnItsWayAndTheSwingingKendama) {
    Picture pic;
    m_game.Shoot(420, "--autoplay --seed 3", pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int track = pic.Count(30, 370, 240, 520, TrackBrown);
    int ring = pic.Count(100, 400, 210, 520, RingRed);
    int yellow = pic.Count(0, 560, 539, 800, CupYellow);
    int green = pic.Count(0, 560, 539, 800, CupGreen);
    int left = pic.Count(55, 220, 120, 380, BallInPipe);
    std::printf("mid-play: track %d, ring %d, yellow cup %d, green cup %d, balls in the pipe %d\n", track,
                ring, yellow, green, left);
    EXPECT_GT(track, 1200) << "the track is missing";
    EXPECT_GT(ring, 450) << "the ring is missing";
    EXPECT_GT(yellow, 400) << "the yellow cup is missing";
    EXPECT_GT(green, 400) << "the green cup is missing";
    EXPECT_GT(left, 1000) << "the balls in the pipe are missing";
}

}  // namespace
