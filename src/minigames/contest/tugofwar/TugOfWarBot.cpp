#include "minigames/contest/tugofwar/TugOfWarBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "gameflow/Level.h"
#include "minigames/contest/tugofwar/UITugOfWar.h"

static const LevelBotRegistration s_tugOfWarBot("TugOfWar", [](const BotSettings& s) {
    return std::make_unique<TugOfWarBot>(s);
});

namespace {
// A person changing their mind about the bar: quick, and lapsing less often than at a sudden
// warning, since the bar is watched all the time.
ReactionTimes PullReaction() {
    ReactionTimes t;
    t.MinReaction = 0.15f;
    t.MaxReaction = 0.35f;
    t.LapseScale = 0.5f;
    t.MinLapse = 0.4f;
    t.MaxLapse = 1.2f;
    return t;
}

float ScreenY(const engine::RectTransform* rect) {
    return rect ? rect->ScreenRect().Center().y : 0.f;
}
}  // namespace

TugOfWarBot::TugOfWarBot(const BotSettings& settings) : LevelBot(settings, PullReaction()) {}

engine::Vector2 TugOfWarBot::TouchPoint() {
    return {engine::Screen::Width() * 0.4f, engine::Screen::Height() * 0.45f};
}

void TugOfWarBot::Tick(Level& level) {
    if (m_level.Get() != &level) {
        m_level = &level;
        m_ui = level.GetComponentInChildren<UITugOfWar>(true);
        m_tapping = false;
        m_planned = -1;
        m_startCheck.Reset();
        Reaction().Cancel();
        m_rate = TapRate(Settings().skill) * Random().Range(1 - FormSpread, 1 + FormSpread);
    }
    UITugOfWar* ui = m_ui.Get();
    if (!ui || !ui->GetGameObject().ActiveInHierarchy()) return;
    double now = engine::Time::GetTime();
    if (ui->StartScreen && ui->StartScreen->ActiveInHierarchy())
        StartPull(now);
    else
        Pull(*ui, now);
}

void TugOfWarBot::StartPull(double now) {
    // The hint stays up when the tap did not reach the game (a screen over it): tap again.
    if (m_startCheck.Overdue(now)) {
        m_startCheck.Reset();
        m_planned = -1;
    }
    if (m_planned < 0 && !m_startCheck.Watching()) {
        m_planned = Start;
        Reaction().Plan(Start, now);
    }
    if (auto action = Reaction().Due(now); action && *action == Start) {
        m_planned = -1;
        Finger(0).Tap(TouchPoint());
        m_startCheck.Acted(now);
    }
}

void TugOfWarBot::Pull(const UITugOfWar& ui, double now) {
    m_startCheck.Reset();
    float skill = Settings().skill;
    if (skill <= 0) return;
    float lower = ScreenY(ui.ArrowDown), upper = ScreenY(ui.ArrowUp);
    float aim = lower + (upper - lower) * AimFraction;
    bool wantTaps = ScreenY(ui.FillTop) < aim;
    int wanted = wantTaps ? Tapping : Resting;
    if (wantTaps != m_tapping && m_planned != wanted) {
        m_planned = wanted;
        Reaction().Plan(wanted, now, true);
    } else if (wantTaps == m_tapping && m_planned >= 0) {
        // The bar came back before the bot acted: it keeps doing what it did.
        m_planned = -1;
        Reaction().Cancel();
    }
    if (auto action = Reaction().Due(now)) {
        m_planned = -1;
        m_tapping = *action == Tapping;
        if (m_tapping) m_nextTap = std::max(m_nextTap, now);
    }
    if (!m_tapping || now < m_nextTap) return;
    Finger(0).Tap(TouchPoint());
    // A person's taps are not evenly spaced.
    m_nextTap = now + Random().Range(0.75f, 1.25f) / m_rate;
}
