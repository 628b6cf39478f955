/*
 * Turns what the screen shows into one timed tap. While the tap hint is up, Tick feeds the arrow's
 * angle to Watch, which learns its speed, direction and swing. PlanTap waits until enough has been
 * seen, asks TargetAngle where to stop the arrow and TimeToAngle when it gets there, and stores
 * the moment in m_tapAt for Tick to act on. The plan is dropped when the hint goes, while the
 * learnt swing is kept.
 */
#include "minigames/contest/marbles/MarblesBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"
#include "minigames/contest/marbles/UIShootClosestMarble.h"

static const LevelBotRegistration s_marblesBot("Marbles", [](const BotSettings& s) {
    return std::make_unique<MarblesBot>(s);
});

namespace {
// The red line across the lane shows where the opponent's marble rests, once it does.
bool EnemyRestSeen(const ShootClosestMarbleLevel& level, float& z) {
    if (!level.FirstLine) return false;
    // The level moves the line first and switches Red on after that, so an active Red means that z
    // is the resting depth.
    engine::Transform* red = level.FirstLine->GetTransform().Find("Red");
    if (!red || !red->GetGameObject().ActiveInHierarchy()) return false;
    z = level.FirstLine->GetTransform().Position().z;
    return true;
}
// Brings an Euler angle into -180 to 180, so that a small lean to the other side reads as -10 and
// not as 350.
float SignedDegrees(float a) {
    a = std::fmod(a, 360.f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}
}  // namespace

engine::Vector2 MarblesBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.55f};
}

void MarblesBot::Tick(Level& level) {
    if (m_level != &level) {
        m_level = level.GetGameObject().GetComponent<ShootClosestMarbleLevel>();
        m_bar = m_level ? m_level->BalanceBar : nullptr;
    }
    if (!m_level || !m_bar || !m_bar->ArrowPivot || !m_level->UI || !m_level->UI->Guide1) return;
    double now = engine::Time::GetTime();
    bool hint = m_level->UI->Guide1->ActiveInHierarchy();
    if (!hint) {
        m_sawHintAt = -1;
        m_planned = false;
        return;
    }
    if (m_sawHintAt < 0) m_sawHintAt = now;
    Watch(now);
    // A tap that did not take (the hint stays) is timed again.
    if (m_tappedAt >= 0 && now - m_tappedAt < 0.5) return;
    m_tappedAt = -1;
    if (!m_planned) PlanTap(now);
    if (m_planned && now >= m_tapAt) {
        m_planned = false;
        m_tappedAt = now;
        Finger(0).Tap(TouchPoint());
    }
}

float MarblesBot::ArrowAngle() const {
    return SignedDegrees(m_bar->ArrowPivot->GetTransform().LocalEulerAngles().z);
}

void MarblesBot::Watch(double now) {
    float angle = ArrowAngle();
    m_amplitude = std::max(m_amplitude, std::fabs(angle));
    // An unchanged angle is skipped, so a still arrow neither counts as a turn nor sets the speed
    // to 0.
    if (m_hasLast && now > m_lastTime && angle != m_lastAngle) {
        int direction = angle > m_lastAngle ? 1 : -1;
        // The step that spans a turning point covers part of both sweeps and would read too slow,
        // so it counts the turn and leaves m_speed alone.
        if (m_direction != 0 && direction != m_direction)
            ++m_turnsSeen;
        else if (m_direction != 0)
            m_speed = float(std::fabs(angle - m_lastAngle) / (now - m_lastTime));
        m_direction = direction;
    }
    m_hasLast = true;
    m_lastAngle = angle;
    m_lastTime = now;
}

float MarblesBot::MarkZ(int segment) const {
    engine::Transform* mark = m_level->GetTransform().Find("Marks/Mark" + std::to_string(segment) + "L");
    return mark ? mark->Position().z : 0.f;
}

std::vector<MarblesBot::Stretch> MarblesBot::Stretches(const std::vector<bool>& wanted) const {
    // Each cube's angle as seen from the arrow's pivot, in the bar's own plane.
    struct CubeAt {
        float angle;
        bool wanted;
    };
    std::vector<CubeAt> cubes;
    const engine::Transform& bar = m_bar->GetTransform();
    engine::Vector3 pivot = m_bar->ArrowPivot->GetTransform().LocalPosition();
    for (size_t i = 0; i < m_bar->Cubes.size(); ++i) {
        if (!m_bar->Cubes[i]) continue;
        engine::Vector3 p = bar.InverseTransformPoint(m_bar->Cubes[i]->GetTransform().Position()) - pivot;
        // 0 is straight above the pivot and angles grow towards -x, as a rotation about z does: p
        // = (-1, 1) gives 45.
        float angle = std::atan2(-p.x, p.y) * 57.29578f;
        // Two cubes in a row of the list make a segment: cubes 0 and 1 are segment 0, cubes 2 and
        // 3 segment 1.
        size_t segment = i / 2;
        cubes.push_back({angle, segment < wanted.size() && wanted[segment]});
    }
    std::sort(cubes.begin(), cubes.end(), [](const CubeAt& a, const CubeAt& b) { return a.angle < b.angle; });
    std::vector<Stretch> out;
    for (size_t i = 0; i < cubes.size(); ++i) {
        if (!cubes[i].wanted) continue;
        // A cube covers the arrow angles up to halfway to its neighbours.
        float below = i > 0 ? (cubes[i].angle - cubes[i - 1].angle) / 2
                            : (cubes.size() > 1 ? (cubes[1].angle - cubes[0].angle) / 2 : 1.f);
        float above = i + 1 < cubes.size() ? (cubes[i + 1].angle - cubes[i].angle) / 2 : below;
        Stretch s{cubes[i].angle - below, cubes[i].angle + above};
        // With cubes at 0, 10 and 30 and the last two wanted, 5 to 20 and 20 to 40 merge into 5 to
        // 40.
        if (i > 0 && cubes[i - 1].wanted && !out.empty())
            out.back().to = s.to;
        else
            out.push_back(s);
    }
    return out;
}

float MarblesBot::TargetAngle(float enemyZ) const {
    int segments = int(m_bar->Cubes.size() + 1) / 2;
    std::vector<bool> wanted(size_t(segments), false);
    if (Settings().skill > 0) {
        for (int k = 0; k < segments; ++k) wanted[size_t(k)] = MarkZ(k) >= enemyZ + BeatMargin;
    } else {
        int weakest = 0;
        for (int k = 1; k < segments; ++k)
            if (MarkZ(k) < MarkZ(weakest)) weakest = k;
        wanted[size_t(weakest)] = true;
    }
    std::vector<Stretch> stretches = Stretches(wanted);
    // Nothing beats it: the strongest segment is the best hope.
    if (stretches.empty()) {
        wanted.assign(wanted.size(), false);
        wanted[0] = true;
        stretches = Stretches(wanted);
    }
    if (stretches.empty()) return 0;
    const Stretch& widest =
        *std::max_element(stretches.begin(), stretches.end(),
                          [](const Stretch& a, const Stretch& b) { return a.to - a.from < b.to - b.from; });
    // The middle leaves equal room for a tap that comes early or late: 5 to 40 gives 22.5.
    return 0.5f * (widest.from + widest.to);
}

void MarblesBot::PlanTap(double now) {
    float enemyZ = 0;
    if (!EnemyRestSeen(*m_level, enemyZ)) return;
    // It has taken in the bar and seen the arrow swing there and back (a careless player goes
    // after one sweep).
    int turnsToSee = Settings().skill > 0 ? 2 : 1;
    // TimeToAngle divides by m_speed, so no plan is made before a speed is known.
    if (now - m_sawHintAt < Reaction().Times().MinReaction || m_turnsSeen < turnsToSee || m_speed <= 0)
        return;
    double ahead = TimeToAngle(TargetAngle(enemyZ), Reaction().Times().MinReaction);
    // A careless player goes for the segment where the arrow dwells and cannot miss it.
    double error = Settings().skill > 0 ? Gaussian() * TimingError(Settings().skill) : 0.0;
    m_planned = true;
    // At skill 0.5 the error's spread is 0.28 s; an early error can bring the tap forward to now
    // at most.
    m_tapAt = now + std::max(0.0, ahead + error);
}

// Follows the swing leg by leg and adds up the time. From 10 and rising at 60 degrees a second
// with an amplitude of 40, the angle -20 takes 0.5 s up to 40 and 1 s back down, 1.5 s in all. A
// passage before soonest is let go for a later one.
double MarblesBot::TimeToAngle(float angle, double soonest) const {
    // Widened to the target, so that an angle the arrow has not yet been seen to reach still lies
    // on a leg.
    float amplitude = std::max(m_amplitude, std::fabs(angle));
    float pos = m_lastAngle;
    int direction = m_direction == 0 ? -1 : m_direction;
    double t = 0;
    // The arrow sweeps at an even speed between its two turning points.
    for (int leg = 0; leg < 8; ++leg) {
        float end = direction > 0 ? amplitude : -amplitude;
        bool onLeg = direction > 0 ? (angle >= pos && angle <= end) : (angle <= pos && angle >= end);
        if (onLeg) {
            double at = t + std::fabs(angle - pos) / m_speed;
            if (at >= soonest) return at;
        }
        t += std::fabs(end - pos) / m_speed;
        pos = end;
        direction = -direction;
    }
    return t;
}
