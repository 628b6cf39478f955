#include "minigames/contest/ddakji/DdakjiBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "minigames/contest/ddakji/DdakjiBar.h"
#include "minigames/contest/ddakji/DdakjiLevel.h"

static const LevelBotRegistration s_ddakjiBot("Ddakji", [](const BotSettings& s) {
    return std::make_unique<DdakjiBot>(s);
});

engine::Vector2 DdakjiBot::TouchPoint() {
    return {engine::Screen::Width() * 0.45f, engine::Screen::Height() * 0.4f};
}

void DdakjiBot::Tick(Level& level) {
    if (m_level != &level) {
        m_level = level.GetGameObject().GetComponent<DdakjiLevel>();
        if (!m_level) return;
    }
    double now = engine::Time::GetTime();
    bool aiming = m_level->Crosshair && m_level->Crosshair->ActiveInHierarchy();
    bool strength = !aiming && m_level->Bar && m_level->Bar->GetGameObject().ActiveInHierarchy();
    if (aiming) Aim(now);
    if (strength) Strength(now);
    if (m_planned && now >= m_tapAt) {
        m_planned = false;
        Finger(PointerId).Tap(TouchPoint());
        if (strength) {
            m_barTapped = true;
            m_barTapTime = now;
        }
    }
}

void DdakjiBot::Aim(double now) {
    if (!m_level->CrosshairRenderer) return;
    engine::Color seen = m_level->CrosshairRenderer->GetColor();
    bool green = seen.g > seen.r;
    float skill = Settings().skill;
    bool wanted = skill > 0 ? green : !green;
    // Acts on the moment the colour turns, once it has seen the rhythm (a careless player at once):
    // a tap that came too early to count waits for the next turn.
    if (wanted && !m_sawWanted && ++m_onsets >= (skill > 0 ? 2 : 1) && !m_planned) {
        m_planned = true;
        m_tapAt = now + Reaction().Delay(skill > 0);
    }
    m_sawWanted = wanted;
}

void DdakjiBot::Strength(double now) {
    const DdakjiBar& bar = *m_level->Bar;
    float fill = bar.Fill();
    float speed = m_hasLastFill && now > m_lastTime ? float((fill - m_lastFill) / (now - m_lastTime)) : 0.f;
    m_hasLastFill = true;
    m_lastFill = fill;
    m_lastTime = now;
    if (m_planned) return;
    // A tap that took freezes the bar; one that did not (the bar was still growing) is made again.
    if (m_barTapped) {
        if (speed == 0.f || now - m_barTapTime < 0.3) return;
        m_barTapped = false;
    }
    if (std::fabs(speed) < 1e-3f) return;
    float skill = Settings().skill;
    // The first stroke up shows how fast the bar runs.
    if (speed < 0) m_sawTop = true;
    if (!m_sawTop && skill > 0) return;
    // A careful player aims at the middle of the band; a careless one at the top of the stroke.
    float target =
        skill > 0 ? 0.5f * (bar.TargetMin + bar.TargetMax) : 0.5f * (bar.TargetMax + DdakjiBar::TopFill);
    float ahead = (target - fill) / speed;
    // The stroke must be seen coming for long enough to time the tap.
    if (ahead < Reaction().Times().MinReaction) return;
    m_planned = true;
    m_tapAt = now + std::max(0.0, double(ahead + Gaussian() * TimingError(skill)));
}
