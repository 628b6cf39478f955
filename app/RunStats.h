#pragma once
// Frame timings of a run, for --stats: measured around each frame, never fed back into the game.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace app {

// Frame times in a fixed set of bins, each 1% wider than the one before, from 1 µs to beyond a
// minute: the mean is exact, a percentile is within 1%, and the memory stays the same however
// long the run.
class FrameTimeHistogram {
  public:
    void Add(double ms) {
        ++m_count;
        m_sumMs += ms;
        if (ms > m_maxMs) m_maxMs = ms;
        ++m_bins[Bin(ms)];
    }
    uint64_t Count() const { return m_count; }
    double MeanMs() const { return m_count ? m_sumMs / double(m_count) : 0; }
    // The value below which the fraction p (0..1) of the frames lie: the frame at rank
    // floor(p * count) + 1 of the sorted times, as the middle of its bin.
    double PercentileMs(double p) const {
        if (!m_count) return 0;
        uint64_t rank = std::min<uint64_t>(m_count, uint64_t(p * double(m_count)) + 1);
        uint64_t seen = 0;
        for (size_t i = 0; i < kBins; ++i) {
            seen += m_bins[i];
            if (seen < rank) continue;
            if (i == kBins - 1) break;  // the last bin has no upper bound
            return std::min(m_maxMs, i == 0 ? kMinMs : kMinMs * std::pow(kGrowth, double(i) - 0.5));
        }
        return m_maxMs;
    }

  private:
    static constexpr double kMinMs = 0.001;
    static constexpr double kGrowth = 1.01;
    static constexpr size_t kBins = 2048;  // 0.001 ms × 1.01^2047 ≈ 7 × 10^5 ms

    static size_t Bin(double ms) {
        if (!(ms > kMinMs)) return 0;
        double i = std::ceil(std::log(ms / kMinMs) / std::log(kGrowth));
        return i >= double(kBins - 1) ? kBins - 1 : size_t(i);
    }

    std::array<uint64_t, kBins> m_bins{};
    uint64_t m_count = 0;
    double m_sumMs = 0;
    double m_maxMs = 0;
};

class RunStats {
  public:
    void BeginFrame() { m_start = std::chrono::steady_clock::now(); }
    void EndFrame() {
        auto d = std::chrono::steady_clock::now() - m_start;
        m_frames.Add(std::chrono::duration<double, std::milli>(d).count());
    }
    // The resolution the 3D scene was drawn at in a window's frame (a share of each side).
    void AddSceneScale(float scale) {
        ++m_scaledFrames;
        m_scaleSum += scale;
        m_scaleMin = std::min(m_scaleMin, double(scale));
        m_scaleLast = scale;
    }
    // {"frames":…, "frame_ms_mean":…, "frame_ms_p99":…, "peak_rss_mb":…, "rss_anon_mb":…,
    //  "rss_file_mb":…, "heap_mb":…}, and from a window "scene_scale" (the last frame's),
    //  "scene_scale_mean" and "scene_scale_min".
    std::string ToJson() const;
    static double PeakRssMb();

  private:
    std::chrono::steady_clock::time_point m_start;
    FrameTimeHistogram m_frames;
    uint64_t m_scaledFrames = 0;
    double m_scaleSum = 0, m_scaleMin = 1, m_scaleLast = 1;
};

}  // namespace app
