#pragma once
// Runs the engine without a window: each frame advances the clock by exactly 1/60 s, as fast as the
// CPU allows, until the frame budget is spent or the game asks to quit.

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class RunStats;

struct HeadlessRun {
    std::optional<int64_t> maxFrames;
    // Asked after every frame; true ends the run (the level budget of --levels, for instance).
    std::function<bool()> done;
};

// Returns the number of frames run.
int64_t RunHeadless(engine::Engine& engine, const HeadlessRun& run, RunStats* stats);

}  // namespace app
