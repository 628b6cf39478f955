#pragma once
// The device's wall clock. Headless runs with a seed use a simulated clock instead, which starts at
// a fixed instant and advances with the engine's real time, so that a seeded run never reads the
// host's clock and repeats exactly.

#include <cstdint>

namespace platform {

class WallClock {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t NowUtcMs();
    // The local time zone's offset from UTC in seconds, now (0 on the simulated clock).
    static int64_t LocalOffsetSeconds();
    // The millisecond part (0..999) of the current local time.
    static int Millisecond() { return int(((NowUtcMs() % 1000) + 1000) % 1000); }

    // Switches to the simulated clock, starting at epochMs of UTC.
    static void UseSimulated(int64_t epochMs);
    static bool IsSimulated();
};

}  // namespace platform
