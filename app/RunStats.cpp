#include "RunStats.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace app {

double RunStats::PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return 0;
}

std::string RunStats::ToJson() const {
    double mean = 0, p99 = 0;
    if (!m_frameMs.empty()) {
        mean = std::accumulate(m_frameMs.begin(), m_frameMs.end(), 0.0) / double(m_frameMs.size());
        std::vector<double> sorted = m_frameMs;
        std::sort(sorted.begin(), sorted.end());
        p99 = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))];
    }
    char buf[256];
    std::snprintf(buf, sizeof buf, R"({"frames":%zu,"frame_ms_mean":%.4f,"frame_ms_p99":%.4f,"peak_rss_mb":%.1f})",
                  m_frameMs.size(), mean, p99, PeakRssMb());
    return buf;
}

}  // namespace app
