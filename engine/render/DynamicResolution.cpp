#include "engine/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Drop when the frames take more than this of the budget, and aim at the lower share; grow only when
// the larger picture would still take less than the last share.
constexpr double kDropAbove = 0.95;
constexpr double kDropAim = 0.8;
constexpr double kGrowBelow = 0.75;
// A drop pays when the frames after it take less than this share of the work before it.
constexpr double kDropPays = 0.9;

// Down to a whole step, within the limits; a small tolerance keeps a whole step where it is.
float Steps(float scale) {
    float whole = std::floor(scale / DynamicResolution::kStep + 1e-3f);
    return std::clamp(whole * DynamicResolution::kStep, DynamicResolution::kMinScale,
                      DynamicResolution::kMaxScale);
}
}  // namespace

void DynamicResolution::Fix(float scale) {
    m_fixed = true;
    m_scale = Steps(scale);
}

void DynamicResolution::SetScale(float scale) {
    if (scale == m_scale) return;
    m_scale = scale;
    m_framesAtScale = 0;
    m_settle = kSettleFrames;
}

double DynamicResolution::MedianOfLast(int n) const {
    std::array<double, kGrowFrames> last{};
    for (int i = 0; i < n; ++i)
        last[size_t(i)] = m_recent[size_t((m_next - 1 - i + kGrowFrames) % kGrowFrames)];
    std::nth_element(last.begin(), last.begin() + n / 2, last.begin() + n);
    return last[size_t(n / 2)];
}

void DynamicResolution::Drop(double work) {
    // The pixels, and so (mostly) the work, go with the square of the scale.
    float aim = m_scale * float(std::sqrt(kDropAim * m_budgetMs / work));
    float lower = std::max(Steps(std::min(aim, m_scale - kStep)), m_floor);
    if (lower >= m_scale) return;
    m_droppedFrom = m_scale;
    m_workBeforeDrop = work;
    SetScale(lower);
}

void DynamicResolution::AddFrame(double workMs) {
    if (m_fixed) return;
    if (m_floorFrames > 0 && --m_floorFrames == 0) m_floor = kMinScale;
    if (m_settle > 0) {
        --m_settle;
        return;
    }
    m_recent[size_t(m_next)] = workMs;
    m_next = (m_next + 1) % kGrowFrames;
    ++m_framesAtScale;
    if (m_framesAtScale < kDropFrames) return;

    double work = MedianOfLast(kDropFrames);
    if (m_droppedFrom > 0) {
        float from = m_droppedFrom;
        m_droppedFrom = 0;
        if (work > kDropPays * m_workBeforeDrop) {
            m_floor = from;
            m_floorFrames = kRetryFrames;
            SetScale(from);
            return;
        }
    }
    if (work > kDropAbove * m_budgetMs && m_scale > m_floor) {
        Drop(work);
        return;
    }
    if (m_framesAtScale >= kCalmFrames && m_scale < kMaxScale) {
        float larger = Steps(m_scale + kStep);
        double ratio = double(larger) / double(m_scale);
        if (MedianOfLast(kGrowFrames) * ratio * ratio < kGrowBelow * m_budgetMs) SetScale(larger);
    }
}

}  // namespace engine
