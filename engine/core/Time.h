#pragma once
// The frame-driven clock. The driver feeds it one real frame time per frame (a fixed 1/60 s when
// headless); game time is that, capped and multiplied by the time scale. Nothing here reads the wall
// clock, so a headless run with a seed is reproducible.

#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;          // scaled game time since start
    double unscaledTime = 0;  // real time since start, as fed by the driver
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    double fixedTime = 0;     // game time of the last fixed step
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the current engine's clock, for game code.
namespace Time {
float DeltaTime();  // fixedDeltaTime inside FixedUpdate, as engines usually do
float UnscaledDeltaTime();
double GetTime();
double UnscaledTime();
double RealtimeSinceStartup();
float TimeScale();
void SetTimeScale(float scale);
float FixedDeltaTime();
uint64_t FrameCount();
}  // namespace Time

}  // namespace engine
