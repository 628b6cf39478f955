/*
 * Fills an AppOptions from argv in two passes. CLI11 matches the options first, writing flags and
 * paths straight into the struct and numbers as text into locals; the helpers then convert each
 * text given and throw UsageError at the first bad one. ParseOptions turns both kinds of failure
 * into an exit code, and nullopt means the run may go on. The default folders are filled in last,
 * so after an exit code the struct may be half filled.
 */
#include "AppOptions.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

namespace app {

namespace {

// Covers only the values refused by the helpers below; errors CLI11 finds itself keep its own
// codes.
constexpr int kExitUsage = 2;

// A bad value on the command line: the option and what it allows, in a few words.
struct UsageError {
    std::string message;
};

// The whole text has to be consumed: for "12x" from_chars stops at the x, so end falls short and
// it is refused. A number too big for T sets ec instead of wrapping, and a leading space or plus
// sign is refused too.
template <typename T>
T WholeNumber(const std::string& option, const std::string& text, T lo, T hi, const std::string& allowed) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        throw UsageError{option + " wants " + allowed + ", not \"" + text + "\""};
    return value;
}

// strtof stops at the first character it cannot use, so "0.5x" leaves *end at the x and fails. The
// range test is written negated because "nan" parses, and both comparisons with it are false.
float Fraction(const std::string& option, const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end || !(value >= 0 && value <= 1))
        throw UsageError{option + " wants a number from 0 to 1, not \"" + text + "\""};
    return value;
}

float SceneScale(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end || !(value >= 0.5f && value <= 1))
        throw UsageError{"--scene-scale wants a number from 0.5 to 1, not \"" + text + "\""};
    return value;
}

void ReadSize(const std::string& text, int& width, int& height) {
    const std::string allowed =
        "--size wants WxH in pixels, each from 64 to 8192 (e.g. 540x960), not \"" + text + "\"";
    // Splits at the first x only: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as
    // the height, which WholeNumber refuses.
    auto x = text.find('x');
    if (x == std::string::npos) throw UsageError{allowed};
    try {
        width = WholeNumber<int>("--size", text.substr(0, x), 64, 8192, "");
        height = WholeNumber<int>("--size", text.substr(x + 1), 64, 8192, "");
    } catch (const UsageError&) {
        // WholeNumber would quote only one half and has no allowed text here, so its error is
        // replaced by one showing the full argument.
        throw UsageError{allowed};
    }
}

// The screenshot is written after the last frame: whether it can be is known before the first.
void CheckScreenshotPath(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    // The unsigned char parameter matters, as tolower is undefined for negative values. "shot.PNG"
    // passes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".png")
        throw UsageError{"--screenshot writes PNG images: give a file name ending in .png, not \"" + file +
                         "\""};
    std::filesystem::path dir = std::filesystem::path(file).parent_path();
    // A bare "shot.png" has an empty parent path, which is_directory would not find.
    if (dir.empty()) dir = ".";
    std::error_code ec;
    // With an error_code a failed lookup returns false instead of throwing past the UsageError
    // handler.
    if (!std::filesystem::is_directory(dir, ec))
        throw UsageError{"--screenshot cannot write \"" + file + "\": there is no folder " + dir.string()};
    if (std::filesystem::is_directory(file, ec))
        throw UsageError{"--screenshot cannot write \"" + file + "\": it is a folder"};
    bool exists = std::filesystem::exists(file, ec);
    // Overwriting needs write permission on the file itself, creating it needs that on its folder.
    if (::access(exists ? file.c_str() : dir.c_str(), W_OK) != 0)
        throw UsageError{"--screenshot cannot write \"" + file + "\": permission denied"};
}

}  // namespace

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME; with neither, the path
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/gamenight";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/gamenight";
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"gamenight: a casual game of short mini-games"};
    // Numbers are taken as text and checked here, so that a bad one is answered with what is allowed.
    std::string levels, frames, seed, botSkill, size, sceneScale;
    cli.add_flag("--headless", o.headless,
                 "No window, no audio device; a fixed 1/60 s clock as fast as the CPU allows");
    cli.add_flag("--autoplay", o.autoplay, "Built-in bots play through the input a person gives");
    cli.add_option("--levels", levels, "Stop after N level outcomes (1 or more)");
    cli.add_option("--frames", frames, "Stop after N frames (0 or more)");
    cli.add_option("--seed", seed, "Seed of the shared random generator (0 to 4294967295)");
    cli.add_option("--data-dir", o.dataDir, "Where the player's data lives");
    cli.add_option("--content-dir", o.contentDir, "Read content from DIR instead of the project's content/")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--services", o.servicesFile, "Behaviour of the stand-in SDKs (JSON)")
        ->check(CLI::ExistingFile);
    cli.add_option("--bot-skill", botSkill, "0 to 1: how carefully the bots play");
    cli.add_flag("--watch-ads", o.watchAds, "The bots accept the rewarded videos offered to them");
    cli.add_flag("--stats", o.stats, "At exit, one JSON line of frame statistics");
    cli.add_option("--screenshot", o.screenshot, "With --frames N: write the last frame as PNG");
    cli.add_option("--size", size, "Window size WxH (default 540x960)");
    cli.add_option("--scene-scale", sceneScale,
                   "0.5 to 1: draw the 3D scene at this share of the window's resolution (default: lower "
                   "when frames miss 60 a second; full for --screenshot)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help also arrives as a ParseError; exit prints the help or the error and returns the
        // code, 0 for help.
        return cli.exit(e);
    }
    try {
        // An empty text means the option was not given, so the optional stays unset, or the
        // struct's default stays.
        if (!levels.empty())
            o.levels = WholeNumber<int>("--levels", levels, 1, std::numeric_limits<int>::max(),
                                        "a whole number, 1 or more");
        if (!frames.empty())
            o.frames = WholeNumber<int64_t>("--frames", frames, 0, std::numeric_limits<int64_t>::max(),
                                            "a whole number, 0 or more");
        if (!seed.empty())
            o.seed = WholeNumber<uint32_t>("--seed", seed, 0, std::numeric_limits<uint32_t>::max(),
                                           "a whole number from 0 to 4294967295");
        if (!botSkill.empty()) o.botSkill = Fraction("--bot-skill", botSkill);
        if (!size.empty()) ReadSize(size, o.width, o.height);
        if (!sceneScale.empty()) o.sceneScale = SceneScale(sceneScale);
        if (!o.screenshot.empty()) CheckScreenshotPath(o.screenshot);
    } catch (const UsageError& e) {
        std::cerr << "gamenight: " << e.message << "\n";
        return kExitUsage;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.contentDir.empty()) o.contentDir = GAMENIGHT_CONTENT_DIR;
    return std::nullopt;
}

}  // namespace app
