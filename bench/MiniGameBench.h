#pragma once
// The two benchmarks every mini-game has, on the mini-game tests' own set-up (MiniGameWorld):
//   BENCHMARK_CAPTURE(BM_LevelLoad, RedLight, "Level/RedLight/Level_3")->Unit(benchmark::kMillisecond);
// gives "BM_LevelLoad/RedLight", a level load of the hardest template; BM_LevelFrame/<Folder> is
// the game's own (the busiest phase of that template), started with StartBenchLevel.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/Content.h"
#include "minigames/MiniGameWorld.h"

// A scratch-folder name for a benchmark of a template: "frame_Level_RedLight_Level_3".
inline std::string BenchWorldName(const char* what, const char* templatePath) {
    std::string name = std::string("bench_") + what + "_" + templatePath;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// Starts the template in world; false (and the benchmark skipped with the reason) when it fails.
inline bool StartBenchLevel(MiniGameWorld& world, benchmark::State& state, const char* templatePath) {
    std::string error = world.StartLevel(templatePath, 1);
    if (error.empty()) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// One reset of the game flow until the template's level is loaded and ready again, built from its
// files as when a player comes to it from another game (the game keeps one game's templates only).
inline void BM_LevelLoad(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("load", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    const std::string path = templatePath;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (auto _ : state) {
        world.engine->GetContent().ReleaseTemplatesUnder(folder);
        GamePlay::Instance->ResetGame(false);
        for (int i = 0; i < 600 && !GamePlay::Instance->IsStageReady; ++i) world.Step();
    }
}
