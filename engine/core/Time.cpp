/*
 * Answers each query from the current engine's clock, looked up anew per call. Inside a fixed
 * step, the delta and game time come from the fixed values instead.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine::Time {

static Clock& C() { return Engine::Current().GetClock(); }

float DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float UnscaledDeltaTime() { return C().unscaledDeltaTime; }
double GetTime() { return C().inFixedStep ? C().fixedTime : C().time; }
double UnscaledTime() { return C().unscaledTime; }
double RealtimeSinceStartup() { return C().unscaledTime; }
float TimeScale() { return C().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float FixedDeltaTime() { return C().fixedDeltaTime; }
uint64_t FrameCount() { return C().frameCount; }

}  // namespace engine::Time
