#include "minigames/contest/candycarving/CandyCarvingBot.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/candycarving/CandyLevel.h"
#include "minigames/contest/candycarving/PinController.h"

static const LevelBotRegistration s_candyCarvingBot("CandyCarving", [](const BotSettings& s) {
    return std::make_unique<CandyCarvingBot>(s);
});

namespace {
bool Shown(const engine::GameObject* go) {
    return go && go->ActiveInHierarchy() && go->GetTransform().LossyScale().x > 1e-3f;
}
bool LooksRed(const engine::Color& c) {
    return c.r > 0.6f && c.g < 0.45f && c.b < 0.45f;
}
}  // namespace

engine::Vector2 CandyCarvingBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.42f};
}

void CandyCarvingBot::Tick(Level& level) {
    if (m_level != &level) {
        m_level = level.GetGameObject().GetComponent<CandyLevel>();
        if (!m_level) return;
    }
    const double now = engine::Time::GetTime();
    const PinController* pin = m_level->PinController;
    const bool needle = pin && Shown(pin->Pin);
    const bool bar = m_level->BalanceBar && Shown(&m_level->BalanceBar->GetGameObject());
    if (needle && !bar)
        Carve(now);
    else if (bar)
        Break(now);
}

void CandyCarvingBot::Carve(double now) {
    const PinController& pin = *m_level->PinController;
    const float skill = Settings().skill;
    // The marker under the needle: green on the line, red beside it.
    const bool red = pin.TargetRenderer && LooksRed(pin.TargetRenderer->GetColor());
    if (m_holding) {
        // A press the level took lowers the needle and lights the marker.
        if (pin.TargetRenderer && pin.TargetRenderer->GetColor() != pin.DefaultColor) m_pressTook.Worked();
        if (m_pressTook.Overdue(now)) {
            Finger(PointerId).Lift();
            m_holding = false;
            m_pressTook.Reset();
            Reaction().Cancel();
            return;
        }
        if (red && !m_sawRed && skill > 0) Reaction().Plan(Lift, now, true);
    } else if (!Reaction().Planned()) {
        Reaction().Plan(Hold, now);
    }
    m_sawRed = red;
    if (auto action = Reaction().Due(now)) {
        if (*action == Hold && !m_holding) {
            Finger(PointerId).Press(TouchPoint());
            m_holding = true;
            m_pressTook.Acted(now);
        } else if (*action == Lift && m_holding) {
            Finger(PointerId).Lift();
            m_holding = false;
        }
    }
}

float CandyCarvingBot::BarAngle(const engine::Vector3& direction) const {
    // Across the face of the bar as it stands: the arc's own angle, whatever the view.
    const engine::Vector3 d = m_level->BalanceBar->GetTransform().InverseTransformDirection(direction);
    return std::atan2(-d.x, d.y) * 57.29578f;
}

float CandyCarvingBot::SafeMiddle() const {
    // The middle of the cubes that are not red.
    const BalanceBar& bar = *m_level->BalanceBar;
    const engine::Vector3 pivot = bar.ArrowPivot->GetTransform().Position();
    float sum = 0;
    int count = 0;
    for (const engine::Renderer* cube : bar.Cubes) {
        if (!cube || LooksRed(cube->GetColor())) continue;
        sum += BarAngle(cube->GetTransform().Position() - pivot);
        ++count;
    }
    return count > 0 ? sum / float(count) : 0.f;
}

bool CandyCarvingBot::RedAhead(float angle, float speed, float& out) const {
    // The nearest red cube the arrow is heading for.
    const BalanceBar& bar = *m_level->BalanceBar;
    const engine::Vector3 pivot = bar.ArrowPivot->GetTransform().Position();
    bool found = false;
    for (const engine::Renderer* cube : bar.Cubes) {
        if (!cube || !LooksRed(cube->GetColor())) continue;
        const float a = BarAngle(cube->GetTransform().Position() - pivot);
        if ((a - angle) * speed > 0 && (!found || std::fabs(a - angle) < std::fabs(out - angle))) {
            out = a;
            found = true;
        }
    }
    return found;
}

void CandyCarvingBot::Break(double now) {
    if (m_holding) {
        // The needle has gone: the finger comes off.
        Finger(PointerId).Lift();
        m_holding = false;
        Reaction().Cancel();
    }
    const BalanceBar& bar = *m_level->BalanceBar;
    if (!bar.ArrowPivot || bar.Cubes.size() < 2 * BalanceBar::kSegments) return;
    // The arrow points along its pivot's up axis.
    const float angle = BarAngle(bar.ArrowPivot->GetTransform().Up());
    const float dt = float(now - m_lastTime);
    const float speed = m_hasLast && dt > 0 ? (angle - m_lastAngle) / dt : 0.f;
    const float lastAngle = m_lastAngle;
    const double lastTime = m_lastTime;
    m_hasLast = true;
    m_lastAngle = angle;
    m_lastTime = now;
    const bool moving = std::fabs(speed) > 1.f;
    // A frame in which the arrow started or turned shows it slower than it is: its speed is read
    // where two frames agree.
    const bool steady = std::fabs(speed - m_lastSpeed) < 0.02f * std::fabs(speed);
    m_lastSpeed = speed;
    const float skill = Settings().skill;
    const float target = skill > 0 ? SafeMiddle() : 0.f;

    // The beat of the swing: when the arrow last passed the middle of the safe cubes, and how long
    // it takes from one pass to the next.
    if (!moving) {
        m_lastCross = -1;
        m_halfPeriod = 0;
    } else if ((lastAngle - target) * (angle - target) < 0) {
        const double cross = lastTime + double((target - lastAngle) / (angle - lastAngle)) * dt;
        if (m_lastCross >= 0) m_halfPeriod = cross - m_lastCross;
        m_lastCross = cross;
    }

    // The hand must hold the piece: it stands still and the bar is at full size.
    const engine::Vector3 hand =
        m_level->HandHolding ? m_level->HandHolding->GetTransform().Position() : engine::Vector3(0);
    if (glm::length(hand - m_lastHand) > 1e-4f)
        m_handStillSince = -1;
    else if (m_handStillSince < 0)
        m_handStillSince = now;
    m_lastHand = hand;
    const float scale = bar.GetTransform().LocalScale().x;
    m_fullScale = std::max(m_fullScale, scale);
    const bool ready = m_handStillSince >= 0 && now - m_handStillSince > 0.1 && scale >= 0.999f * m_fullScale;

    if (m_tapTook.Watching()) {
        // A tap that took stops the arrow; one that did not is timed again.
        if (!moving)
            m_tapTook.Worked();
        else if (m_tapTook.Overdue(now))
            m_tapTook.Reset();
        else
            return;
    }
    if (!moving) {
        m_planned = false;
        return;
    }
    if (m_planned) {
        if (now >= m_tapAt) {
            m_planned = false;
            Finger(PointerId).Tap(TouchPoint());
            m_tapTook.Acted(now);
        }
        return;
    }
    if (!ready) return;
    const float reaction = Reaction().Times().MinReaction;
    if (skill > 0) {
        // The first pass it can still make after a reaction time, off by its timing error.
        if (m_halfPeriod <= 0) return;
        double next = m_lastCross + m_halfPeriod;
        while (next < now + reaction) next += m_halfPeriod;
        m_planned = true;
        m_tapAt = std::max(now, next + double(Gaussian() * TimingError(skill)));
        return;
    }
    // Careless: at the red end the arrow is heading for, when it is seen coming for long enough.
    float red = 0;
    if (!steady || !RedAhead(angle, speed, red)) return;
    const float ahead = (red - angle) / speed;
    if (ahead < reaction) return;
    m_planned = true;
    m_tapAt = now + ahead;
}
