#pragma once
// The gamenight command line, parsed once at start-up.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    std::optional<int> levels;
    std::optional<int64_t> frames;
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string servicesFile;
    float botSkill = 0.9f;
    bool watchAds = false;
    bool stats = false;
    std::string screenshot;
    int width = 540;
    int height = 960;
    // The 3D scene's resolution in the window, held fixed; unset, it follows the frame times.
    std::optional<float> sceneScale;
};

// Parses argv; on --help or a bad option prints the message and returns the exit code to use.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

// $XDG_DATA_HOME/gamenight, else ~/.local/share/gamenight.
std::string DefaultDataDir();

}  // namespace app
