#pragma once
// The screenshot tests' way of seeing the window: runs the real gamenight binary with SDL's offscreen
// video driver (EGL on Mesa llvmpipe; xvfb-run as the fallback), lets it write a screenshot and reads
// the PNG back.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // x from the left, y from the top.
    const unsigned char* At(int x, int y) const {
        return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }
    // How many pixels of a box (inclusive corners) pass the test.
    template <typename Fn>
    int Count(int x0, int y0, int x1, int y1, Fn&& test) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const unsigned char* p = At(x, y);
                n += test(int(p[0]), int(p[1]), int(p[2]));
            }
        return n;
    }
    size_t DistinctColours() const {
        std::set<uint32_t> seen;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            seen.insert(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
        return seen.size();
    }
};

inline std::string Colour(const unsigned char* p) {
    std::ostringstream s;
    s << "(" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ")";
    return s.str();
}

// Runs gamenight with args (which must name --screenshot shot and send stderr to err) and reads the
// picture; skips the calling test when no GL context can be made either way.
inline void ShootWindow(const std::string& args, const std::filesystem::path& shot,
                        const std::filesystem::path& err, Picture& out) {
    std::string binary = std::string("'") + GAMENIGHT_BINARY + "'";
    int rc = std::system(("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + binary + args).c_str());
    if (rc != 0 && std::system("command -v xvfb-run >/dev/null 2>&1") == 0)
        rc = std::system(("SDL_AUDIODRIVER=dummy xvfb-run -a " + binary + args).c_str());
    std::ifstream errFile(err);
    std::string errText((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    if (rc != 0 && errText.find("cannot open a window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL 3.3 context, neither offscreen nor under Xvfb: " << errText;
    ASSERT_EQ(rc, 0) << errText;
    int channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &out.width, &out.height, &channels, 4);
    ASSERT_NE(data, nullptr) << "no readable PNG at " << shot;
    out.rgba.assign(data, data + size_t(out.width) * size_t(out.height) * 4);
    stbi_image_free(data);
}
