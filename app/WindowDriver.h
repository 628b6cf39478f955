#pragma once
// Runs the engine in a real window: SDL2 + OpenGL, the mouse and touches as fingers, sound through
// SDL audio, the real frame time fed to the clock.

#include <functional>

namespace engine {
class Engine;
}

namespace app {

struct AppOptions;
class RunStats;

// Returns the process exit code (0 on a clean quit). done is asked after every frame.
int RunWindow(engine::Engine& engine, const AppOptions& options, const std::function<bool()>& done, RunStats* stats);

}  // namespace app
