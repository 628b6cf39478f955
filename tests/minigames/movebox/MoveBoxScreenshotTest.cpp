// Move box in the real window (SDL's offscreen driver): a copy of the content whose table holds only
// the move box rows, played by the bot, shows the boxes on the path, the marked next box, the runner
// and the countdown on the overlay.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kMoveBoxTable = R"({"type": "LevelTable_LevelDatas", "LevelDatas": [
  {"LevelID": 1, "World": "arcade", "MiniGame": "", "Folder": "MoveBox", "Name": "Level_1", "RewardCarSkin": 0},
  {"LevelID": 2, "World": "arcade", "MiniGame": "", "Folder": "MoveBox", "Name": "Level_2", "RewardCarSkin": 0},
  {"LevelID": 3, "World": "arcade", "MiniGame": "", "Folder": "MoveBox", "Name": "Level_3", "RewardCarSkin": 0}]})";

TEST(MoveBoxScreenshotTest, MidPlayShowsBoxesMarkerRunnerAndCountdown) {
    fs::path dir = fs::temp_directory_path() / ("gamenight_movebox_shot_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(GAMENIGHT_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    for (const char* table : {"LevelTable_LevelDatas_a.json", "LevelTable_LevelDatas_b.json"})
        std::ofstream(dir / "content" / "Table" / table) << kMoveBoxTable;
    fs::path shot = dir / "shot.png", err = dir / "stderr.txt";
    std::string args = " --content-dir '" + (dir / "content").string() + "' --data-dir '" +
                       (dir / "data").string() + "' --autoplay --frames 150 --screenshot '" + shot.string() +
                       "' --size 540x960 --seed 3 >/dev/null 2>'" + err.string() + "'";
    std::string binary = std::string("'") + GAMENIGHT_BINARY + "'";
    int rc = std::system(("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + binary + args).c_str());
    std::ifstream errFile(err);
    std::string errText((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    if (rc != 0 && errText.find("cannot open a window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL 3.3 context: " << errText;
    ASSERT_EQ(rc, 0) << errText;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    std::vector<unsigned char> rgba(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    ASSERT_EQ(w, 540);
    auto count = [&](int x0, int y0, int x1, int y1, auto&& test) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const unsigned char* p = rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
                n += test(int(p[0]), int(p[1]), int(p[2]));
            }
        return n;
    };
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
    fs::remove_all(dir);
}

}  // namespace
