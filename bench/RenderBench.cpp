// The window renderer through Mesa's llvmpipe on the CPU, in a hidden window (SDL's offscreen driver
// where there is no display):
//   BM_RenderFrame    one frame of the first red light level, at the game's window size and a phone's,
//                     with the 3D scene at full and at half resolution;
//   BM_RenderObjects  a grid of 100 to 10 000 shapes, so that the cost per object shows.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Screen.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "platform/device/WallClock.h"

namespace {

// A hidden window of the size asked for, current for the benchmark's whole run.
bool OpenWindow(benchmark::State& state, engine::GlWindow& window, int width, int height) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::GlWindow::Options options;
    options.hidden = true;
    options.vsync = false;
    options.width = width;
    options.height = height;
    if (!window.Open(options)) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return false;
    }
    window.DrawableSize(width, height);
    engine::Screen::SetSize(width, height);
    return true;
}

void TimeFrames(benchmark::State& state, engine::GlRenderer& renderer) {
    glFinish();
    for (auto _ : state) {
        renderer.Render();
        glFinish();  // llvmpipe rasterises on its own threads: wait for the picture itself
    }
    state.counters["objects"] = renderer.ObjectsDrawn();
    state.counters["draws"] = renderer.DrawCalls();
}

// Arguments: width, height, the scene's scale in percent.
void BM_RenderFrame(benchmark::State& state) {
    engine::GlWindow window;
    if (!OpenWindow(state, window, int(state.range(0)), int(state.range(1)))) return;
    auto dir =
        std::filesystem::temp_directory_path() / ("gamenight_bench_render_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GGame::Game::ResetForTests();
    engine::Prefs::Open(dir);
    platform::WallClock::UseSimulated(1767225600000 + 1);
    {
        engine::Engine engine(GAMENIGHT_CONTENT_DIR);
        auto& renderer = engine.AddSystem<engine::GlRenderer>(engine);
        renderer.SetSceneScale(float(state.range(2)) / 100.f);
        GGame::Game::User().LevelNum(1);
        engine.CreateGameObject("GamePlay")->AddComponent<GamePlay>();
        for (int i = 0; i < 600 && !(GamePlay::Instance && GamePlay::Instance->IsStageReady); ++i)
            engine.Frame(1.f / 60.f);
        for (int i = 0; i < 30; ++i) engine.Frame(1.f / 60.f);
        TimeFrames(state, renderer);
        renderer.Shutdown();
    }
    GGame::Game::ResetForTests();
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
    engine::Screen::ResetSize();
}
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"w", "h", "scale%"})
    ->Args({540, 960, 100})
    ->Args({540, 960, 50})
    ->Args({1080, 1920, 100})
    ->Args({1080, 1920, 50})
    ->Unit(benchmark::kMillisecond);

// n shapes of every round and flat kind in a square grid that fills the view, each about as large on
// screen as the grid allows, lit by the default sun.
void BM_RenderObjects(benchmark::State& state) {
    engine::GlWindow window;
    if (!OpenWindow(state, window, 540, 960)) return;
    const int n = int(state.range(0));
    const int side = int(std::ceil(std::sqrt(double(n))));
    auto dir =
        std::filesystem::temp_directory_path() / ("gamenight_bench_objects_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Scenes");
    {
        std::ofstream scene(dir / "Scenes" / "Grid.json");
        const char* shapes[] = {"Sphere", "Box", "Capsule", "Cylinder", "Cone"};
        scene << R"({"objects": [{"name": "Cam", "position": [0, 0, )" << -1.9 * side
              << R"(], "components": [{"type": "Camera"}]})";
        for (int i = 0; i < n; ++i)
            scene << R"(, {"name": "o", "position": [)" << (i % side) - 0.5 * side << ", "
                  << (i / side) - 0.5 * side << R"(, 0], "components": [{"type": "Renderer", "Shape": ")"
                  << shapes[i % 5] << R"(", "Size": [0.8, 0.8, 0.8], "Color": "#e08040"}]})";
        scene << "]}";
    }
    {
        engine::Engine engine(dir.string());
        engine.LoadSceneNow("Grid");
        auto& renderer = engine.AddSystem<engine::GlRenderer>(engine);
        engine.Frame(1.f / 60.f);
        TimeFrames(state, renderer);
        state.SetItemsProcessed(state.iterations() * n);
        renderer.Shutdown();
    }
    std::filesystem::remove_all(dir);
    engine::Screen::ResetSize();
}
BENCHMARK(BM_RenderObjects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
