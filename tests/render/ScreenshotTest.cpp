// The window renderer end to end: runs the real gamenight binary with SDL's offscreen video driver
// (EGL on Mesa llvmpipe; xvfb-run as the fallback), lets it write a screenshot and reads the PNG back.
// One case checks a small scene whose every colour is known (3D shapes, blending, UI fills, text), and
// again with the 3D scene at half resolution under a full-size UI; the other checks that the first
// red light level shows its ground, runners and overlay text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "render/WindowShot.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("gamenight_shot_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(m_dir);
    }

    // Runs gamenight for 90 frames at 540 x 960 and reads its screenshot; skips the test when no GL
    // context can be made either way. Standard output goes to stdoutFile.
    void Shoot(const std::string& extraArgs, Picture& out, const fs::path& stdoutFile = "/dev/null") {
        fs::path shot = m_dir / "shot.png", err = m_dir / "stderr.txt";
        std::string args = " --data-dir '" + (m_dir / "data").string() + "' --frames 90 --screenshot '" +
                           shot.string() + "' --size 540x960 --seed 7 " + extraArgs + " >'" +
                           stdoutFile.string() + "' 2>'" + err.string() + "'";
        ShootWindow(args, shot, err, out);
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(out.width, 540);
        ASSERT_EQ(out.height, 960);
    }

    void Write(const std::string& relative, const std::string& text) {
        fs::path p = m_dir / "content" / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    fs::path m_dir;
};

// Emission-only shapes draw their exact colour, so the checks below can be strict: a red box left and
// a green sphere right of the centre, a half-transparent blue quad over the middle of the box, a
// yellow strip along the bottom filled to half from the left, a cyan disc filled a quarter turn
// clockwise from the bottom, and a white bold "GO".
constexpr const char* kKnownScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "FieldOfView": 60, "ClearColor": [0.1, 0.1, 0.3, 1]}]},
  {"name": "RedBox", "position": [-1.5, -1, 0],
   "components": [{"type": "Renderer", "Shape": "Box", "Size": [1.5, 1.5, 1.5], "Color": [0, 0, 0, 1],
                   "EmissionColor": [1, 0, 0, 1]}]},
  {"name": "GreenBall", "position": [1.5, -1, 0],
   "components": [{"type": "Renderer", "Shape": "Sphere", "Size": [1.5, 1.5, 1.5], "Color": [0, 0, 0, 1],
                   "EmissionColor": [0, 1, 0, 1]}]},
  {"name": "Glass", "position": [-1.5, -1, -2],
   "components": [{"type": "Renderer", "Shape": "Quad", "Size": [0.8, 0.8, 1], "Color": [0, 0, 1, 0.5]}]},
  {"name": "UI",
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "ReferenceResolution": [1080, 1920]}],
   "children": [
     {"name": "Strip", "components": [
       {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 0], "Pivot": [0.5, 0],
        "AnchoredPosition": [0, 0], "SizeDelta": [0, 200]},
       {"type": "Image", "Color": "#ffff00", "Type": "Filled", "FillMethod": "Horizontal", "FillAmount": 0.5}]},
     {"name": "Dial", "components": [
       {"type": "RectTransform", "AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1], "AnchoredPosition": [0, -300],
        "SizeDelta": [400, 400]},
       {"type": "Image", "Sprite": "Dot", "Color": "#00ffff", "Type": "Filled", "FillMethod": "Radial360",
        "FillOrigin": 0, "FillAmount": 0.25, "FillClockwise": true}]},
     {"name": "Title", "components": [
       {"type": "RectTransform", "AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1], "AnchoredPosition": [0, -700],
        "SizeDelta": [600, 200]},
       {"type": "Text", "String": "GO", "FontSize": 160, "Bold": true, "Alignment": "MiddleCenter",
        "Color": "#ffffff"}]}
   ]}
]})";

TEST_F(ScreenshotTest, KnownSceneDrawsShapesBlendingFillsAndText) {
    Write("Scenes/Main.json", kKnownScene);
    Write("UI/Sprites.json", R"({"sprites": {"Dot": {"shape": "circle", "size": [100, 100]}}})");
    Picture pic;
    Shoot("--content-dir '" + (m_dir / "content").string() + "'", pic);
    if (IsSkipped() || HasFatalFailure()) return;

    auto near = [](const unsigned char* p, int r, int g, int b, int tolerance) {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
               std::abs(p[2] - b) <= tolerance;
    };
    const int clearR = 26, clearG = 26, clearB = 77;
    struct Probe {
        const char* what;
        int x, y;  // from the top-left
        int r, g, b, tolerance;
    };
    const Probe probes[] = {
        {"red box beside the glass", 190, 570, 255, 0, 0, 3},
        {"green ball centre", 405, 570, 0, 255, 0, 3},
        {"background between the shapes", 270, 570, clearR, clearG, clearB, 3},
        {"background above the shapes", 270, 480, clearR, clearG, clearB, 3},
        {"filled left half of the strip", 135, 910, 255, 255, 0, 3},
        {"unfilled right half of the strip", 405, 910, clearR, clearG, clearB, 3},
        {"dial: the quarter from the bottom towards the left", 220, 200, 0, 255, 255, 3},
        {"dial: lower right stays empty", 320, 200, clearR, clearG, clearB, 3},
        {"dial: upper left stays empty", 220, 100, clearR, clearG, clearB, 3},
        {"dial: upper right stays empty", 320, 100, clearR, clearG, clearB, 3},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(pic.At(p.x, p.y), p.r, p.g, p.b, p.tolerance))
            << p.what << " at (" << p.x << ", " << p.y << ") is " << Colour(pic.At(p.x, p.y));

    // The glass: half of the red behind it, plus half of its own lit blue.
    const unsigned char* glass = pic.At(135, 570);
    EXPECT_NEAR(glass[0], 128, 6) << Colour(glass);
    EXPECT_LT(glass[1], 10) << Colour(glass);
    EXPECT_GT(glass[2], 40) << Colour(glass);
    EXPECT_LT(glass[2], 128) << Colour(glass);

    int white =
        pic.Count(170, 300, 370, 400, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
    EXPECT_GT(white, 800) << "the title text is missing";
}

// Pixels along a row, from x0 to x1, that are neither of two colours: the blend across an edge.
int BetweenColours(const Picture& pic, int y, int x0, int x1, const int a[3], const int b[3]) {
    auto near = [](const unsigned char* p, const int c[3]) {
        return std::abs(p[0] - c[0]) <= 3 && std::abs(p[1] - c[1]) <= 3 && std::abs(p[2] - c[2]) <= 3;
    };
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += !near(pic.At(x, y), a) && !near(pic.At(x, y), b);
    return n;
}

TEST_F(ScreenshotTest, AtHalfResolutionTheSceneIsStretchedAndTheUIStaysSharp) {
    Write("Scenes/Main.json", kKnownScene);
    Write("UI/Sprites.json", R"({"sprites": {"Dot": {"shape": "circle", "size": [100, 100]}}})");
    const int red[3] = {255, 0, 0}, yellow[3] = {255, 255, 0}, clear[3] = {26, 26, 77};
    int edges[2][2] = {};  // [half, full][3D, UI]
    for (int half : {1, 0}) {
        SCOPED_TRACE(half ? "half resolution" : "full resolution");
        Picture pic;
        fs::path out = m_dir / "stdout.txt";
        Shoot("--stats --scene-scale " + std::string(half ? "0.5" : "1") + " --content-dir '" +
                  (m_dir / "content").string() + "'",
              pic, out);
        if (IsSkipped() || HasFatalFailure()) return;
        std::ifstream file(out);
        std::string stdoutText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(stdoutText.find(half ? R"("scene_scale":0.50)" : R"("scene_scale":1.00)"), std::string::npos)
            << stdoutText;

        // The shapes are where they were, in their colours, and the UI over them at full size.
        EXPECT_EQ(BetweenColours(pic, 570, 185, 195, red, red), 0) << Colour(pic.At(190, 570));
        const unsigned char* ball = pic.At(405, 570);
        EXPECT_TRUE(ball[0] < 4 && ball[1] > 251 && ball[2] < 4) << Colour(ball);
        EXPECT_EQ(BetweenColours(pic, 910, 100, 200, yellow, yellow), 0);
        EXPECT_EQ(BetweenColours(pic, 910, 340, 440, clear, clear), 0);
        int white =
            pic.Count(170, 300, 370, 400, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
        EXPECT_GT(white, 800) << "the title text is missing";

        // The red box's right edge against the background, and the strip's end.
        edges[half][0] = BetweenColours(pic, 570, 190, 265, red, clear);
        edges[half][1] = BetweenColours(pic, 910, 200, 340, yellow, clear);
    }
    if (IsSkipped()) return;
    SCOPED_TRACE(testing::Message() << "blended pixels: box " << edges[0][0] << " / " << edges[1][0]
                                    << ", strip " << edges[0][1] << " / " << edges[1][1]);
    EXPECT_LE(edges[0][0], 1) << "full resolution draws the box's edge hard";
    EXPECT_GE(edges[1][0], 2) << "half resolution stretches the box's edge over a blend";
    EXPECT_EQ(edges[1][1], edges[0][1]) << "the UI must be drawn at full size either way";
}

TEST_F(ScreenshotTest, FirstRedLightLevelShowsGroundRunnersAndOverlay) {
    Picture pic;
    Shoot("", pic);
    if (IsSkipped() || HasFatalFailure()) return;

    EXPECT_GT(pic.DistinctColours(), 500u) << "the picture is (nearly) blank";
    const int w = pic.width, h = pic.height;
    // Sand: warm and light, blue well below red.
    int sand = pic.Count(0, h / 2, w - 1, h - 1, [](int r, int g, int b) {
        return r > 190 && g > 160 && b > 100 && r >= g && g > b && r - b > 30;
    });
    EXPECT_GT(sand, w * (h / 2) / 3) << "the ground is not in the lower half";
    // Teal shirts: little red, green and blue alike.
    int teal = pic.Count(0, h / 4, w - 1, 3 * h / 4, [](int r, int g, int b) {
        return r < 80 && g > 70 && b > 60 && std::abs(g - b) < 50;
    });
    EXPECT_GT(teal, 500) << "no teal runner in the middle of the picture";
    // The pink end wall (and doll) far away in the upper part.
    int pink = pic.Count(0, 0, w - 1, h / 4,
                         [](int r, int g, int b) { return r > 200 && g < 170 && b > 120 && r > b; });
    EXPECT_GT(pink, 1000) << "no pink wall at the top";
    // The overlay's "Hold to run" guide: white text across the bottom, below the player.
    int text = pic.Count(w / 4, 840, 3 * w / 4, 910,
                         [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; });
    EXPECT_GT(text, 300) << "the overlay text is missing";
    // The game screen over it, in two columns that leave the doll in view: "LEVEL 1" in white on
    // its dark banner at the top right, and the orange restart button at the top left.
    int title = pic.Count(3 * w / 4, 85, w - 1, 135,
                          [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; });
    EXPECT_GT(title, 150) << "the level title is missing";
    int orange = pic.Count(0, 85, w / 4, 135,
                           [](int r, int g, int b) { return r > 230 && g > 120 && g < 190 && b < 80; });
    EXPECT_GT(orange, 1500) << "the restart button is missing";
}

}  // namespace
