#pragma once
// Picks the resolution of the 3D scene from the time the last frames took, as phone games do: when
// frames miss their budget the scene is drawn smaller (and stretched over the screen), and when they
// have room to spare it grows back a step at a time. The window driver feeds it each frame's work;
// the renderer draws at Scale(). It reads no clock itself, so tests feed it any times they like.
//
// Dropping takes the median of the last few frames (a lone slow frame, a level load, moves nothing)
// and aims below the budget at once; growing waits for a longer calm stretch and only takes a step
// the frames would still fit after, reckoning the whole frame's cost grows with the pixels. Between
// the two thresholds the scale holds, so it does not swing back and forth. A drop that does not make
// the frames cheaper (where stretching the picture over the screen costs as much as the pixels it
// saves, as on a software rasteriser) is undone, and the scale then stays at or above the one it came
// from for a while before it tries again.

#include <array>
#include <cstdint>

namespace engine {

class DynamicResolution {
  public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.f;
    static constexpr float kStep = 0.05f;  // scales are whole steps, so few target sizes ever exist

    explicit DynamicResolution(double budgetMs = 1000.0 / 60.0) : m_budgetMs(budgetMs) {}

    // One frame's work in milliseconds, measured while drawing at Scale().
    void AddFrame(double workMs);
    // The scale of each side, kMinScale to kMaxScale.
    float Scale() const { return m_scale; }
    // Holds the scale at a value (clamped and rounded to a step) whatever the frames take.
    void Fix(float scale);
    bool IsFixed() const { return m_fixed; }

  private:
    static constexpr int kDropFrames = 8;     // median over these to drop
    static constexpr int kGrowFrames = 16;    // median over these to grow...
    static constexpr int kCalmFrames = 45;    // ...once this many frames have passed at one scale
    static constexpr int kSettleFrames = 2;   // frames ignored after a change (the new target is made)
    static constexpr int kRetryFrames = 600;  // after an undone drop, before dropping below it again

    double MedianOfLast(int n) const;
    void SetScale(float scale);
    void Drop(double work);

    double m_budgetMs;
    float m_scale = kMaxScale;
    bool m_fixed = false;
    std::array<double, kGrowFrames> m_recent{};
    int m_next = 0;
    int m_framesAtScale = 0;  // counted after the settling frames
    int m_settle = 0;
    // The last drop, until it has shown whether it paid: the scale and the work before it.
    float m_droppedFrom = 0;
    double m_workBeforeDrop = 0;
    float m_floor = kMinScale;  // raised for a while by an undone drop
    int m_floorFrames = 0;
};

}  // namespace engine
