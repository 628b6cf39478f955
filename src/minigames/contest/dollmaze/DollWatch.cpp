#include "minigames/contest/dollmaze/DollWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "minigames/contest/dollmaze/MazeDoll.h"

namespace {
float Wrap(float a) {
    return std::remainder(a, 2.f * 3.14159265f);
}
}  // namespace

bool DollWatch::Look(const MazeDoll& doll, double now) {
    m_seen = false;
    if (!doll.Radar || !doll.Radar->ActiveInHierarchy()) return false;
    const auto* cone = doll.Radar->GetComponent<engine::Renderer>();
    if (!cone || !cone->IsVisible()) {
        m_hasLast = false;
        return false;
    }
    // The cone's tip is at the top of its shape, its base at the bottom: as drawn.
    const engine::Transform& t = doll.Radar->GetTransform();
    engine::Vector3 tip = t.TransformPoint({0, 0.5f * cone->Size.y, 0});
    engine::Vector3 base = t.TransformPoint({0, -0.5f * cone->Size.y, 0});
    engine::Vector3 rim = t.TransformPoint({0.5f * cone->Size.x, -0.5f * cone->Size.y, 0});
    engine::Vector2 axis(base.x - tip.x, base.z - tip.z);
    m_apex = {tip.x, tip.z};
    m_axisLength = glm::length(axis);
    if (m_axisLength < 1e-3f) return false;
    m_tanHalf = glm::length(rim - base) / m_axisLength;
    // Bearings are kept relative to the way the doll stands, so that a sweep never wraps round.
    engine::Vector3 facing = doll.GetTransform().Forward();
    m_facing = std::atan2(facing.x, facing.z);
    float yaw = Wrap(std::atan2(axis.x, axis.y) - m_facing);
    if (m_hasLast && now > m_lastTime) {
        float speed = Wrap(yaw - m_yaw) / float(now - m_lastTime);
        bool turned = (speed > 0) != (m_speed > 0) && m_speed != 0 && speed != 0;
        // Where it turned back is one end of its sweep.
        if (turned && m_speed > 0) {
            m_high = m_hasHigh ? std::max(m_high, m_yaw) : m_yaw;
            m_hasHigh = true;
        }
        if (turned && m_speed < 0) {
            m_low = m_hasLow ? std::min(m_low, m_yaw) : m_yaw;
            m_hasLow = true;
        }
        if (speed != 0) m_speed = speed;
        m_maxSpeed = std::max(m_maxSpeed, std::fabs(speed));
    }
    m_yaw = yaw;
    m_lastTime = now;
    m_hasLast = true;
    m_seen = true;
    return true;
}

float DollWatch::YawAt(float t) const {
    float yaw = m_yaw, speed = m_speed;
    if (!m_hasLow || !m_hasHigh || m_high <= m_low) return yaw + speed * t;
    float span = m_high - m_low;
    // Unfold the bounce into a straight run over twice the span, then fold it back.
    float u = (yaw - m_low) + (speed >= 0 ? 0 : 2 * span - 2 * (yaw - m_low));
    u = std::fmod(u + std::fabs(speed) * t, 2 * span);
    if (u < 0) u += 2 * span;
    return m_low + (u <= span ? u : 2 * span - u);
}

bool DollWatch::Inside(const engine::Vector2& p, float r, float yaw) const {
    engine::Vector2 dir = Heading(m_facing + yaw);
    engine::Vector2 d = p - m_apex;
    float along = glm::dot(d, dir);
    if (along < -r || along > m_axisLength + r) return false;
    float across = std::fabs(d.x * dir.y - d.y * dir.x);
    return across <= std::max(along, 0.f) * m_tanHalf + r * std::sqrt(1 + m_tanHalf * m_tanHalf);
}

bool DollWatch::Covers(const engine::Vector2& p, float r, float from, float to) const {
    if (!m_seen) return false;
    bool bounded = m_hasLow && m_hasHigh && m_high > m_low;
    if (!bounded) {
        // Either way round: every bearing the sweep could reach by then.
        float reach = std::max(m_maxSpeed, std::fabs(m_speed)) * std::max(to, 0.f);
        engine::Vector2 d = p - m_apex;
        if (glm::length(d) > m_axisLength + r) return false;
        float off = std::fabs(Wrap(std::atan2(d.x, d.y) - m_facing - m_yaw));
        float half = std::atan(m_tanHalf) + std::asin(std::min(1.f, r / std::max(glm::length(d), r)));
        return off <= half + reach;
    }
    for (float t = from;; t += 0.04f) {
        if (Inside(p, r, YawAt(std::min(t, to)))) return true;
        if (t >= to) return false;
    }
}
