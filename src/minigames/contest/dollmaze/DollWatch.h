#pragma once
// What the doll maze bot makes of one doll's cone from watching it: where the cone starts, how long
// and wide it is and which way it points (read off the visible cone), how fast it sweeps and, once
// it has seen it turn back on both sides, between which bearings. From that it tells whether the
// cone will cover a point within a span of time ahead; before both turning points are known it
// assumes the cone may come either way.

#include <cmath>

#include "engine/math/Math.h"

class MazeDoll;

class DollWatch {
  public:
    // Looks at the doll at game time now; false when its cone is not on screen.
    bool Look(const MazeDoll& doll, double now);
    bool Seen() const { return m_seen; }
    // The cone reaches a circle of radius r at p (x, z) at some moment between from and to seconds
    // ahead of the last look.
    bool Covers(const engine::Vector2& p, float r, float from, float to) const;
    // The middle of the cone on the ground, where a careless walker runs into it.
    engine::Vector2 Middle() const { return m_apex + m_axisLength * 0.5f * Heading(m_facing + m_yaw); }

  private:
    static engine::Vector2 Heading(float yaw) { return {std::sin(yaw), std::cos(yaw)}; }
    // The bearing the sweep has reached t seconds after the last look, bouncing between the known
    // turning points.
    float YawAt(float t) const;
    bool Inside(const engine::Vector2& p, float r, float yaw) const;

    bool m_seen = false;
    bool m_hasLast = false;
    double m_lastTime = 0;
    engine::Vector2 m_apex{0};
    float m_axisLength = 0;
    float m_tanHalf = 0;
    float m_facing = 0;    // the doll's own bearing, radians from +z towards +x
    float m_yaw = 0;       // the cone's, from the doll's
    float m_speed = 0;     // radians a second, signed as it sweeps now
    float m_maxSpeed = 0;  // the steady sweep, as fast as it has been seen to go
    bool m_hasLow = false, m_hasHigh = false;
    float m_low = 0, m_high = 0;  // turning points seen
};
