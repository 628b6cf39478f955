#include "RunStats.h"

#include <cstdio>
#include <fstream>

namespace app {

double RunStats::PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return 0;
}

std::string RunStats::ToJson() const {
    char buf[320];
    int n = std::snprintf(buf, sizeof buf,
                          R"({"frames":%llu,"frame_ms_mean":%.4f,"frame_ms_p99":%.4f,"peak_rss_mb":%.1f)",
                          static_cast<unsigned long long>(m_frames.Count()), m_frames.MeanMs(),
                          m_frames.PercentileMs(0.99), PeakRssMb());
    if (m_scaledFrames > 0)
        std::snprintf(buf + n, sizeof buf - size_t(n),
                      R"(,"scene_scale":%.2f,"scene_scale_mean":%.3f,"scene_scale_min":%.2f)", m_scaleLast,
                      m_scaleSum / double(m_scaledFrames), m_scaleMin);
    return std::string(buf) + "}";
}

}  // namespace app
