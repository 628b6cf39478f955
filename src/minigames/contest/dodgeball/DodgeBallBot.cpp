/*
 * Each tick either deals with the start hint or watches for balls, never both. While the hint is
 * visible the bot plans and makes its tap, and the rest of the tick is skipped. Afterwards a ball
 * seen for the first time plans a dodge, and once the reaction time has passed DodgeBall turns the
 * scene on screen into one sideways drag. The side is chosen when the drag is made, not when the
 * ball was seen, so it follows the body's lean at that moment.
 */
#include "minigames/contest/dodgeball/DodgeBallBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/dodgeball/Ball1.h"
#include "minigames/contest/dodgeball/DodgeBallLevel.h"
#include "minigames/contest/dodgeball/DodgeBallMiniGame.h"
#include "minigames/contest/dodgeball/UIDodgeBall.h"

static const LevelBotRegistration s_dodgeBallBot("DodgeBall", [](const BotSettings& s) {
    return std::make_unique<DodgeBallBot>(s);
});

bool DodgeBallBot::Find(Level& level) {
    if (m_level == &level) return true;
    m_level = dynamic_cast<DodgeBallLevel*>(&level);
    if (!m_level) return false;
    // The memory of seen balls belongs to one level; it is sized and cleared here so that
    // NewBallInView can index it alongside Balls.
    m_seen.assign(m_level->Balls.size(), false);
    m_coming = -1;
    return true;
}

bool DodgeBallBot::SeesStartHint() const {
    auto* game = dynamic_cast<DodgeBallMiniGame*>(LevelContext::MiniGame());
    return game && game->UI && game->UI->TapToStart && game->UI->TapToStart->ActiveInHierarchy();
}

int DodgeBallBot::NewBallInView() {
    for (size_t i = 0; i < m_level->Balls.size(); ++i) {
        Ball1* ball = m_level->Balls[i];
        if (m_seen[i] || !ball || !ball->GetGameObject().ActiveInHierarchy()) continue;
        // An active ball that is not being drawn stays unmarked, so it can still be reported once
        // it comes into view.
        if (!ball->ballMeshRenderer || !ball->ballMeshRenderer->IsVisible()) continue;
        // Marked for good: each ball causes at most one dodge. One ball is returned per call, so a
        // second that appears in the same tick is found on the next.
        m_seen[i] = true;
        return int(i);
    }
    return -1;
}

void DodgeBallBot::DodgeBall(double now) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !m_level->PlayerHead || !m_level->DodgerPlayer) return;
    float width = float(engine::Screen::Width()), height = float(engine::Screen::Height());
    engine::Vector2 head, feet;
    if (!BotFinger::ScreenPoint(*camera, m_level->HeadCenter(), head) ||
        !BotFinger::ScreenPoint(*camera, m_level->DodgerPlayer->GetTransform().Position(), feet))
        return;
    // Leaning one way, the other way has the room; standing straight, away from the ball's drift.
    float lean = (head.x - feet.x) / width;
    float side = 0;
    // A head within 2% of the screen width of the feet counts as upright: on a 1000 pixel screen,
    // up to 20 pixels either way.
    if (std::fabs(lean) > 0.02f) {
        side = lean > 0 ? -1.f : 1.f;
    } else {
        engine::Vector2 ball;
        // An upright body moves away from the ball's side of the head. If the ball is within 2
        // pixels of the head, or has no screen point, the side is random.
        Ball1* coming = m_coming >= 0 ? m_level->Balls[size_t(m_coming)] : nullptr;
        if (coming && BotFinger::ScreenPoint(*camera, coming->GetTransform().Position(), ball) &&
            std::fabs(ball.x - head.x) > 2.f)
            side = ball.x > head.x ? -1.f : 1.f;
        else
            side = Random().Value() < 0.5f ? -1.f : 1.f;
    }
    // At skill 1 the drag is 0.70 of the width, give or take 0.05; at skill 0.5 it is 0.475 before
    // the same scatter.
    float length = std::max(0.05f, DragWidths(Settings().skill) + (Random().Value() - 0.5f) * 0.1f) * width;
    float y = height * (0.28f + 0.08f * Random().Value());
    // Centres the stroke on the screen so that a long one fits: 700 pixels to the right on a 1000
    // pixel screen runs from 150 to 850. The clamps keep both ends a pixel inside the edges.
    float fromX = std::clamp(width * 0.5f - side * length * 0.5f, 1.f, width - 1.f);
    float toX = std::clamp(fromX + side * length, 1.f, width - 1.f);
    float seconds = 0.12f + 0.08f * Random().Value();
    Finger(PointerId).Drag({{fromX, y}, {toX, y}}, seconds, now);
}

void DodgeBallBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    if (SeesStartHint()) {
        // The hint is still up although the tap should have worked by now, so the old plan is
        // dropped and a new tap is planned below.
        if (m_start.Overdue(now)) {
            m_start.Reset();
            Reaction().Cancel();
        }
        if (m_start.Watching()) return;
        if (!Reaction().Planned()) Reaction().Plan(TapStart, now, true);
        if (Reaction().Due(now)) {
            Finger(PointerId).Tap({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.35f});
            m_start.Acted(now);
        }
        return;
    }
    // The hint is gone, which is how the bot knows that its tap took.
    m_start.Worked();
    int ball = NewBallInView();
    // A careless player does not move at all.
    if (ball >= 0 && Settings().skill > 0) {
        // A newer ball replaces the one being dodged, so an upright body moves away from the
        // latest.
        m_coming = ball;
        Reaction().Plan(Dodge, now, true);
    }
    if (Reaction().Due(now) && !Finger(PointerId).Busy()) DodgeBall(now);
}
