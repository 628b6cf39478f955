// gamenight: parses the command line, opens the player's data, and runs the game headless or in a
// window. Content errors and other failures end the run with a message and a non-zero status.

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "AppOptions.h"
#include "HeadlessDriver.h"
#include "RunStats.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int kExitNotAvailable = 3;
constexpr int kExitContent = 2;
constexpr int kExitFailure = 1;

int NotAvailable(const char* what) {
    std::cerr << "gamenight: " << what << " is not available yet\n";
    return kExitNotAvailable;
}

int Run(const app::AppOptions& o) {
    engine::Log::Open(o.dataDir);
    engine::Log::Info("gamenight starting: data in {}, content in {}", o.dataDir, o.contentDir);
    if (o.seed) engine::Random::InitState(*o.seed);

    engine::Engine engine(o.contentDir);
    const char* first = engine.GetContent().Exists("Scenes/Launch") ? "Launch" : "Main";
    engine.LoadSceneNow(first);

    app::RunStats stats;
    app::HeadlessRun run;
    run.maxFrames = o.frames;
    app::RunHeadless(engine, run, o.stats ? &stats : nullptr);
    if (o.stats) std::cout << stats.ToJson() << std::endl;
    engine::Log::Info("gamenight stopping");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    if (!options.headless) return NotAvailable("the window (run with --headless)");
    if (options.autoplay) return NotAvailable("--autoplay");
    if (options.levels) return NotAvailable("--levels");
    if (!options.servicesFile.empty()) return NotAvailable("--services");
    if (options.watchAds) return NotAvailable("--watch-ads");
    if (!options.screenshot.empty()) return NotAvailable("--screenshot");
    try {
        return Run(options);
    } catch (const engine::ContentError& e) {
        std::cerr << "gamenight: " << e.what() << "\n";
        return kExitContent;
    } catch (const std::exception& e) {
        std::cerr << "gamenight: " << e.what() << "\n";
        return kExitFailure;
    }
}
