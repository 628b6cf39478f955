/*
 * Answers time queries from either the host's clock or a simulated one, chosen by a process-wide
 * flag that both queries test first.
 */
#include "platform/device/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace platform {

namespace {
bool g_simulated = false;
int64_t g_epochMs = 0;
int64_t g_offsetSeconds = 0;
}  // namespace

int64_t WallClock::NowUtcMs() {
    if (g_simulated) {
        double real = engine::Engine::HasCurrent() ? engine::Engine::Current().GetClock().unscaledTime : 0.0;
        // Fractions of a millisecond are cut off: 1.2345 s after the start adds 1234 ms. With no
        // current engine the time stays at the start instant.
        return g_epochMs + int64_t(real * 1000.0);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::LocalOffsetSeconds() {
    if (g_simulated) return g_offsetSeconds;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset in force at this moment, so it includes daylight saving time when that applies.
    return local.tm_gmtoff;
}

void WallClock::UseSimulated(int64_t epochMs, int64_t localOffsetSeconds) {
    g_simulated = true;
    g_epochMs = epochMs;
    g_offsetSeconds = localOffsetSeconds;
}

void WallClock::UseHost() {
    g_simulated = false;
    g_epochMs = 0;
    g_offsetSeconds = 0;
}

bool WallClock::IsSimulated() {
    return g_simulated;
}

}  // namespace platform
