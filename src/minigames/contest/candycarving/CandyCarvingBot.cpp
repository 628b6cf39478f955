#include "minigames/contest/candycarving/CandyCarvingBot.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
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

float CandyCarvingBot::Gaussian() {
    // Four uniforms summed: close enough to a bell, and bounded.
    float sum = 0;
    for (int i = 0; i < 4; ++i) sum += Random().Value();
    return (sum - 2.f) * 1.7320508f;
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

bool CandyCarvingBot::ScreenAngle(const engine::Vector3& world, float& degrees) const {
    const engine::Camera* camera = engine::Camera::Main();
    const BalanceBar& bar = *m_level->BalanceBar;
    if (!camera || !bar.ArrowPivot) return false;
    engine::Vector2 pivot, at;
    if (!BotFinger::ScreenPoint(*camera, bar.ArrowPivot->GetTransform().Position(), pivot)) return false;
    if (!BotFinger::ScreenPoint(*camera, world, at)) return false;
    const engine::Vector2 d = at - pivot;
    degrees = std::atan2(d.x, d.y) * 57.29578f;
    return true;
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
    const engine::Transform& pivot = bar.ArrowPivot->GetTransform();
    float angle = 0;
    if (!ScreenAngle(pivot.Position() + pivot.Up() * bar.GetTransform().LossyScale().y, angle)) return;
    const float dt = float(now - m_lastTime);
    const float speed = m_hasLast && dt > 0 ? (angle - m_lastAngle) / dt : 0.f;
    m_hasLast = true;
    m_lastAngle = angle;
    m_lastTime = now;

    // The hand must hold the piece: it stands still and the bar is at full size.
    const engine::Vector3 hand = m_level->HandHolding ? m_level->HandHolding->GetTransform().Position() : engine::Vector3(0);
    if (glm::length(hand - m_lastHand) > 1e-4f) m_handStillSince = -1;
    else if (m_handStillSince < 0) m_handStillSince = now;
    m_lastHand = hand;
    const float scale = bar.GetTransform().LocalScale().x;
    m_fullScale = std::max(m_fullScale, scale);
    const bool ready = m_handStillSince >= 0 && now - m_handStillSince > 0.1 && scale >= 0.999f * m_fullScale;

    const bool moving = std::fabs(speed) > 1.f;
    if (m_tapTook.Watching()) {
        if (!moving) {
            m_tapTook.Worked();
            m_strokesSeen = 0;
        } else if (m_tapTook.Overdue(now)) {
            m_tapTook.Reset();  // it did not take: time another
        } else {
            return;
        }
    }
    if (!moving) {
        m_planned = false;
        return;
    }
    // A turn of the arrow: one stroke seen.
    if (m_lastSpeed != 0 && (speed > 0) != (m_lastSpeed > 0)) ++m_strokesSeen;
    m_lastSpeed = speed;

    if (m_planned) {
        if (now >= m_tapAt) {
            m_planned = false;
            Finger(PointerId).Tap(TouchPoint());
            m_tapTook.Acted(now);
        }
        return;
    }
    const float skill = Settings().skill;
    if (!ready || (skill > 0 && m_strokesSeen < 1)) return;
    // Where to stop it: the middle of the cubes that are not red, or, careless, the red end ahead.
    float target = 0;
    if (skill > 0) {
        float sum = 0;
        int count = 0;
        for (const engine::Renderer* cube : bar.Cubes) {
            float a = 0;
            if (!cube || LooksRed(cube->GetColor()) || !ScreenAngle(cube->GetTransform().Position(), a)) continue;
            sum += a;
            ++count;
        }
        if (count == 0) return;
        target = sum / float(count);
    } else {
        bool found = false;
        for (const engine::Renderer* cube : bar.Cubes) {
            float a = 0;
            if (!cube || !LooksRed(cube->GetColor()) || !ScreenAngle(cube->GetTransform().Position(), a)) continue;
            if ((a - angle) * speed > 0 && (!found || std::fabs(a - angle) < std::fabs(target - angle))) {
                target = a;
                found = true;
            }
        }
        if (!found) return;
    }
    const float ahead = (target - angle) / speed;
    // It must be seen coming for long enough to time the tap.
    if (ahead < Reaction().Times().MinReaction) return;
    m_planned = true;
    m_tapAt = now + std::max(0.0, double(ahead + (skill > 0 ? Gaussian() * TimingError(skill) : 0.f)));
}
