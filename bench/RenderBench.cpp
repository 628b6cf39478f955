// The window renderer: one frame of the first red light level drawn at 540 x 960 into a hidden
// window (SDL's offscreen driver where there is no display), through Mesa's llvmpipe on the CPU.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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

void BM_RenderFrame(benchmark::State& state, int levelNum) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::GlWindow window;
    engine::GlWindow::Options options;
    options.hidden = true;
    options.vsync = false;
    if (!window.Open(options)) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return;
    }
    int width = 0, height = 0;
    window.DrawableSize(width, height);
    engine::Screen::SetSize(width, height);

    auto dir =
        std::filesystem::temp_directory_path() / ("gamenight_bench_render_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GGame::Game::ResetForTests();
    engine::Prefs::Open(dir);
    platform::WallClock::UseSimulated(1767225600000 + 1);
    {
        engine::Engine engine(GAMENIGHT_CONTENT_DIR);
        auto& renderer = engine.AddSystem<engine::GlRenderer>(engine);
        GGame::Game::User().LevelNum(levelNum);
        engine.CreateGameObject("GamePlay")->AddComponent<GamePlay>();
        for (int i = 0; i < 600 && !(GamePlay::Instance && GamePlay::Instance->IsStageReady); ++i)
            engine.Frame(1.f / 60.f);
        for (int i = 0; i < 30; ++i) engine.Frame(1.f / 60.f);
        glFinish();
        for (auto _ : state) {
            renderer.Render();
            glFinish();  // llvmpipe rasterises on its own threads: wait for the picture itself
        }
        state.counters["objects"] = renderer.ObjectsDrawn();
        state.counters["draws"] = renderer.DrawCalls();
        renderer.Shutdown();
    }
    GGame::Game::ResetForTests();
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
    engine::Screen::ResetSize();
}
BENCHMARK_CAPTURE(BM_RenderFrame, RedLight, 1)->Unit(benchmark::kMillisecond);

}  // namespace
