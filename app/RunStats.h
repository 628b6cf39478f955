#pragma once
// Frame timings of a run, for --stats: measured around each frame, never fed back into the game.

#include <chrono>
#include <string>
#include <vector>

namespace app {

class RunStats {
public:
    RunStats() { m_frameMs.reserve(1 << 16); }
    void BeginFrame() { m_start = std::chrono::steady_clock::now(); }
    void EndFrame() {
        auto d = std::chrono::steady_clock::now() - m_start;
        m_frameMs.push_back(std::chrono::duration<double, std::milli>(d).count());
    }
    // {"frames":…, "frame_ms_mean":…, "frame_ms_p99":…, "peak_rss_mb":…}
    std::string ToJson() const;
    static double PeakRssMb();

private:
    std::chrono::steady_clock::time_point m_start;
    std::vector<double> m_frameMs;
};

}  // namespace app
