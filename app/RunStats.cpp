#include "RunStats.h"

#include <malloc.h>

#include <cstdio>
#include <fstream>

namespace app {

namespace {
// A line of /proc/self/status ("VmHWM:", "RssAnon:", ...) in MiB; 0 where there is none.
double StatusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::char_traits<char>::length(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0) return std::stod(line.substr(n)) / 1024.0;  // kB
    return 0;
}
}  // namespace

double RunStats::PeakRssMb() { return StatusMb("VmHWM:"); }

std::string RunStats::ToJson() const {
    // Where the resident set is now, to tell a growing heap from mapped files and the driver's own.
#ifdef __GLIBC__
    const double heapMb = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
#else
    const double heapMb = 0;
#endif
    char buf[448];
    int n = std::snprintf(buf, sizeof buf,
                          R"({"frames":%llu,"frame_ms_mean":%.4f,"frame_ms_p99":%.4f,"peak_rss_mb":%.1f,)"
                          R"("rss_anon_mb":%.1f,"rss_file_mb":%.1f,"heap_mb":%.1f)",
                          static_cast<unsigned long long>(m_frames.Count()), m_frames.MeanMs(),
                          m_frames.PercentileMs(0.99), PeakRssMb(), StatusMb("RssAnon:"), StatusMb("RssFile:"),
                          heapMb);
    if (m_scaledFrames > 0)
        std::snprintf(buf + n, sizeof buf - size_t(n),
                      R"(,"scene_scale":%.2f,"scene_scale_mean":%.3f,"scene_scale_min":%.2f)", m_scaleLast,
                      m_scaleSum / double(m_scaledFrames), m_scaleMin);
    return std::string(buf) + "}";
}

}  // namespace app
