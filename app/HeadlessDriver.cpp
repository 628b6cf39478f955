/*
 * Loops over engine frames, timing each one when stats is given, and counts them.
 */
#include "HeadlessDriver.h"

#include "RunStats.h"
#include "engine/core/Engine.h"

namespace app {

int64_t RunHeadless(engine::Engine& engine, const HeadlessRun& run, RunStats* stats) {
    constexpr float kFrame = 1.f / 60.f;
    int64_t frames = 0;
    // Tested before the frame, so a limit of 0 runs none.
    while (!run.maxFrames || frames < *run.maxFrames) {
        if (stats) stats->BeginFrame();
        engine.Frame(kFrame);
        if (stats) stats->EndFrame();
        ++frames;
        if (engine.QuitRequested() || (run.done && run.done())) break;
    }
    return frames;
}

}  // namespace app
