// The floor under a windowed frame: a window and a GL 3.3 core context made as the game makes
// them, and a loop that only clears and swaps. Its frame time and peak resident set are what the
// game's --stats figures are measured against, on the same driver and the same cores:
//
//   SDL_VIDEODRIVER=offscreen taskset -c 0,1 ./build/release/bench/gamenight_clear_swap --size 540x960
//
// It prints one JSON line in the game's --stats format. Paced like the game where the swap does not
// wait for a display: each frame ends with glFinish, and the loop then waits out the rest of its
// 1/60 s, so the driver's threads sleep between frames and wake for each one as the game's do (on
// llvmpipe that wake-up is a good share of a small frame). The work is timed without the wait.
// --unpaced runs the frames back to back instead, with the driver kept awake.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RunStats.h"

namespace {

struct Options {
    int frames = 600;
    int width = 540;
    int height = 960;
    bool paced = true;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
        } else if (a == "--unpaced") {
            o.paced = false;
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else {
            return false;
        }
    }
    return o.frames > 0 && o.width > 0 && o.height > 0;
}

// As the game's window does: sleeps most of what is left of the 1/60 s that began at `start`, then
// spins to its end.
void WaitOutFrame(uint64_t start, double ticksPerSecond) {
    constexpr double kFrameSeconds = 1.0 / 60.0;
    double spent = double(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
    while (double(SDL_GetPerformanceCounter() - start) / ticksPerSecond < kFrameSeconds) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--frames N] [--size WxH] [--unpaced]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("clear and swap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                          o.height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no GL 3.3 window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    app::RunStats stats;
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    uint64_t frameStart = SDL_GetPerformanceCounter();
    for (int frame = 0; frame < o.frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) frame = o.frames;
        stats.BeginFrame();
        float shade = float(frame % 60) / 60.f;  // a changing colour, so no driver can skip the clear
        glClearColor(0.2f, 0.3f + 0.2f * shade, 0.5f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
        stats.EndFrame();
        if (o.paced) WaitOutFrame(frameStart, ticksPerSecond);
        frameStart = SDL_GetPerformanceCounter();
    }
    std::printf("%s\n", stats.ToJson().c_str());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
