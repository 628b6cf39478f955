// gamenight: parses the command line, opens the player's data, and runs the game headless or in a
// window. Content errors and other failures end the run with a message and a non-zero status.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "AppOptions.h"
#include "HeadlessDriver.h"
#include "LevelRun.h"
#include "WindowDriver.h"
#include "RunStats.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "gameflow/AutoPlayer.h"
#include "platform/DataDir.h"
#include "platform/ServicesConfig.h"
#include "platform/device/WallClock.h"

namespace {

constexpr int kExitContent = 2;
constexpr int kExitFailure = 1;


// 2026-01-01 00:00 UTC: where the simulated wall clock of a seeded run starts.
constexpr int64_t kSimulatedEpochMs = 1767225600000;

// A start-up failure in the window is told in a message box too: a player may not see a terminal.
// Skipped where no one could see one (the offscreen and dummy video drivers).
void ShowFatal(const std::string& message, bool window) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!window || (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy"))) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "gamenight", message.c_str(), nullptr);
}

struct Session {
    explicit Session(const app::AppOptions& o) : options(o), engine(o.contentDir), levels(engine, o.levels, stdout) {}
    app::AppOptions options;
    engine::Engine engine;
    app::RunStats stats;
    app::LevelRun levels;
};

int Run(const app::AppOptions& o) {
    // The folder's lock comes first: nothing of a folder in use by another game may be touched.
    platform::DataDir::Open(o.dataDir);
    engine::Log::Open(o.dataDir);
    engine::Log::Info("gamenight starting: data in {}, content in {}", o.dataDir, o.contentDir);
    platform::ServicesConfig::Load(o.servicesFile);
    // Throws, naming the file and the reason, when the store cannot take a write: playing on would
    // lose everything the player earns.
    engine::Prefs::Open(o.dataDir);
    if (o.seed) {
        // A seeded run never reads the host's clock: the game's clock-seeded draws follow the seed.
        engine::Random::InitState(*o.seed);
        platform::WallClock::UseSimulated(kSimulatedEpochMs + *o.seed);
    }

    // What the run plays with. In the browser the window's frames run after main has handed the
    // page back to it, so there it lives on the heap for the page's life.
    auto session = std::make_unique<Session>(o);
    engine::Engine& engine = session->engine;
    const char* first = engine.GetContent().Exists("Scenes/Launch") ? "Launch" : "Main";
    engine.LoadSceneNow(first);
    if (o.autoplay) {
        engine::GameObject* bots = engine.CreateGameObject("AutoPlayer");
        engine.DontDestroyOnLoad(bots);
        auto* player = bots->AddComponent<AutoPlayer>();
        player->Settings.skill = o.botSkill;
        player->Settings.watchAds = o.watchAds;
        player->Settings.seed = o.seed.value_or(1);
    }

    app::RunStats& stats = session->stats;
    app::LevelRun& levels = session->levels;
    if (o.headless) {
        app::HeadlessRun run;
        run.maxFrames = o.frames;
        run.done = [&] { return levels.AfterFrame(); };
        app::RunHeadless(engine, run, o.stats ? &stats : nullptr);
    } else {
#ifdef __EMSCRIPTEN__
        Session* kept = session.release();
        return app::RunWindow(kept->engine, kept->options, [kept] { return kept->levels.AfterFrame(); },
                              o.stats ? &kept->stats : nullptr);
#else
        int code = app::RunWindow(engine, o, [&] { return levels.AfterFrame(); }, o.stats ? &stats : nullptr);
        if (code != 0) return code;
#endif
    }
    levels.Finish();
    if (o.stats) std::cout << stats.ToJson() << std::endl;
    engine::Log::Info("gamenight stopping");
    platform::DataDir::Close();
    engine::Prefs::Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    if (!options.screenshot.empty() && options.headless) {
        std::cerr << "gamenight: --screenshot needs the window renderer; drop --headless (SDL_VIDEODRIVER=offscreen works without a display)\n";
        return 2;
    }
    try {
        return Run(options);
    } catch (const engine::ContentError& e) {
        std::cerr << "gamenight: " << e.what() << "\n";
        return kExitContent;
    } catch (const std::exception& e) {
        std::cerr << "gamenight: " << e.what() << "\n";
        ShowFatal(e.what(), !options.headless);
        return kExitFailure;
    }
}
