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
    // The local time zone's offset from UTC in seconds, now (the simulated zone's on the simulated clock).
    static int64_t LocalOffsetSeconds();
    // The millisecond part (0..999) of the current local time.
    static int Millisecond() { return int(((NowUtcMs() % 1000) + 1000) % 1000); }

    // Switches to the simulated clock, starting at epochMs of UTC, in a time zone localOffsetSeconds
    // east of UTC (tests of local dates use a zone other than UTC).
    static void UseSimulated(int64_t epochMs, int64_t localOffsetSeconds = 0);
    static bool IsSimulated();
    // Back to the host's clock, for tests that simulated one.
    static void UseHost();
};

}  // namespace platform
