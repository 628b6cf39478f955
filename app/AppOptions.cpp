#include "AppOptions.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/gamenight";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/gamenight";
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"gamenight: a casual game of short mini-games"};
    cli.add_flag("--headless", o.headless, "No window, no audio device; a fixed 1/60 s clock as fast as the CPU allows");
    cli.add_flag("--autoplay", o.autoplay, "Built-in bots play through the input a person gives");
    cli.add_option("--levels", o.levels, "Stop after N level outcomes")->check(CLI::PositiveNumber);
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the shared random generator");
    cli.add_option("--data-dir", o.dataDir, "Where the player's data lives");
    cli.add_option("--content-dir", o.contentDir, "Read content from DIR instead of the project's content/")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--services", o.servicesFile, "Behaviour of the stand-in SDKs (JSON)")->check(CLI::ExistingFile);
    cli.add_option("--bot-skill", o.botSkill, "0 to 1: how carefully the bots play")->check(CLI::Range(0.0, 1.0));
    cli.add_flag("--watch-ads", o.watchAds, "The bots accept the rewarded videos offered to them");
    cli.add_flag("--stats", o.stats, "At exit, one JSON line of frame statistics");
    cli.add_option("--screenshot", o.screenshot, "With --frames N: write the last frame as PNG");
    std::string size;
    cli.add_option("--size", size, "Window size WxH (default 540x960)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!size.empty()) {
        int w = 0, h = 0;
        char x = 0;
        if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 64 || h < 64 || w > 8192 || h > 8192) {
            std::cerr << "gamenight: --size wants WxH, e.g. 540x960\n";
            return 2;
        }
        o.width = w;
        o.height = h;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.contentDir.empty()) o.contentDir = GAMENIGHT_CONTENT_DIR;
    return std::nullopt;
}

}  // namespace app
