// What a player of ddakji must see, in the real window (render/WindowShot.h): gamenight runs a copy of the
// content whose tables hold only the ddakji rows, with its bot playing, and the picture is read back. While
// aiming: the blue tile big in the middle, the crosshair on it in green or red, the hint. While setting the
// strength: both players, the tile between them and the bar with its band on the overlay.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "render/OneGameWindow.h"

namespace {

namespace fs = std::filesystem;

class DdakjiScreenshotTest : public ::testing::Test {
  protected:
    // The picture after the given number of frames of the first ddakji level, played by the bot or
    // left alone (the sweep then runs on).
    void Shoot(int frames, bool autoplay, Picture& out) {
        m_game.Shoot(frames, std::string(autoplay ? "--autoplay " : "") + "--seed 7", out);
    }

    void SlowTheBar() {
        fs::path path = m_game.ContentDir() / "Level" / "Ddakji" / "Level_1.json";
        nlohmann::json level = nlohmann::json::parse(std::ifstream(path));
        bool found = false;
        for (nlohmann::json& ui : level["children"])
            if (ui["name"] == "UI")
                for (nlohmann::json& bar : ui["children"])
                    if (bar["name"] == "Bar")
                        for (nlohmann::json& c : bar["components"])
                            if (c["type"] == "DdakjiBar") {
                                c["FillDura"] = 10;
                                found = true;
                            }
        ASSERT_TRUE(found) << "no DdakjiBar at UI/Bar";
        std::ofstream(path) << level.dump(1);
    }

    OneGameWindow m_game{"Ddakji"};
};

bool Blue(int r, int g, int b) {
    return b > 190 && r < 90 && g < 130;
}
bool White(int r, int g, int b) {
    return r > 240 && g > 240 && b > 240;
}

TEST_F(DdakjiScreenshotTest, AimingShowsTheTileWithTheCrosshairAndTheHint) {
    Picture pic;
    Shoot(200, false, pic);
    if (IsSkipped() || HasFatalFailure()) return;
    int blue = pic.Count(0, 300, 539, 700, Blue);
    int marker = pic.Count(0, 300, 539, 700, [](int r, int g, int b) {
        bool green = g > 200 && r < 130 && b < 130;
        bool red = r > 220 && g < 80 && b < 80;
        return green || red;
    });
    int hint = pic.Count(40, 770, 500, 820, White);
    std::printf("aiming: blue %d, marker %d, hint %d\n", blue, marker, hint);
    EXPECT_GT(blue, 30000) << "the opponent's tile is not big in the middle";
    EXPECT_GT(marker, 2000) << "no crosshair on the tile";
    EXPECT_GT(hint, 300) << "the hint is missing";
}

TEST_F(DdakjiScreenshotTest, StrengthShowsBothPlayersTheTileAndTheBarWithItsBand) {
    Picture pic;
    // A slow bar for this picture: the bot waits for the top before it taps, so the strength step
    // lasts well past frame 480 (8 s: a screenshot run steps 1/60 s a frame).
    SlowTheBar();
    Shoot(480, true, pic);
    if (IsSkipped() || HasFatalFailure()) return;
    const int barX0 = 440, barX1 = 505, barY0 = 260, barY1 = 660;
    int fill = pic.Count(barX0, barY0, barX1, barY1,
                         [](int r, int g, int b) { return r > 230 && g > 130 && g < 180 && b < 60; });
    int band = pic.Count(barX0, barY0, barX1, barY1,
                         [](int r, int g, int b) { return g > r + 40 && g > 120 && b < 120; });
    int bandLines = pic.Count(barX0, barY0, barX1, barY1, White);
    int suit =
        pic.Count(0, 400, 269, 720, [](int r, int g, int b) { return r < 70 && g > 110 && b > 70 && g > b; });
    int enemy = pic.Count(200, 230, 420, 440, [](int r, int g, int b) { return r < 60 && g < 60 && b < 80; });
    int tile = pic.Count(150, 430, 400, 600, Blue);
    int red = pic.Count(0, 380, 300, 520, [](int r, int g, int b) { return r > 200 && g < 70 && b < 70; });
    std::printf("strength: fill %d, band %d, lines %d, suit %d, enemy %d, tile %d, red %d\n", fill, band,
                bandLines, suit, enemy, tile, red);
    EXPECT_GT(fill, 600) << "the bar's fill is missing (it never falls below its start)";
    EXPECT_GT(band, 3000) << "the band is missing";
    EXPECT_GT(bandLines, 150) << "the band's edges are missing";
    EXPECT_GT(suit, 8000) << "the player in green is missing";
    EXPECT_GT(enemy, 3000) << "the opponent in black is missing";
    EXPECT_GT(tile, 3000) << "the blue tile is not between them";
    EXPECT_GT(red, 1500) << "the player's red tile is not raised";
}

}  // namespace
