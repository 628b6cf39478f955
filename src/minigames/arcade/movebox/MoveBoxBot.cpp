#include "minigames/arcade/movebox/MoveBoxBot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "gameflow/Level.h"
#include "minigames/arcade/movebox/Moveable.h"
#include "minigames/common/TextLabel3D.h"

static const LevelBotRegistration s_moveBoxBot("MoveBox", [](const BotSettings& s) {
    return std::make_unique<MoveBoxBot>(s);
});

// Reading an arrow and moving the hand takes a little longer than reacting to a light.
MoveBoxBot::MoveBoxBot(const BotSettings& settings)
    : LevelBot(settings, ReactionTimes{0.5f, 1.0f, 1.0f, 0.5f, 1.4f}) {}

engine::Vector2 MoveBoxBot::SwipeStart() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.3f};
}

float MoveBoxBot::SwipeLength() {
    return engine::Screen::Width() * 0.3f;
}

const Moveable* MoveBoxBot::SeenNextBox(Level& level) const {
    for (const Moveable* box : level.GetGameObject().GetComponentsInChildren<Moveable>(false))
        if (box->Highlight && box->Highlight->ActiveInHierarchy()) return box;
    return nullptr;
}

bool MoveBoxBot::ArrowPointsRight(const Moveable& box) {
    return box.Arrow && box.Arrow->GetText().find('>') != std::string::npos;
}

void MoveBoxBot::Tick(Level& level) {
    double now = engine::Time::GetTime();
    const Moveable* next = SeenNextBox(level);
    if (!next) {
        Reaction().Cancel();
        return;
    }
    // A new box marked, or the last swipe left it where it was: look and swipe (again).
    bool again = m_cleared.Overdue(now) && next == m_planned;
    if ((next != m_planned && !Reaction().Planned()) || again) {
        m_cleared.Reset();
        m_planned = next;
        Reaction().Plan(Swipe, now, true);
    }
    // The swipe waits for the finger to be free, so that a due plan is never dropped.
    if (Finger(PointerId).Busy() || !Reaction().Due(now)) return;
    bool right = ArrowPointsRight(*next);
    float wrong = std::clamp((1.f - Settings().skill) * WrongScale, 0.f, 1.f);
    if (Random().Range(0.f, 1.f) < wrong) right = !right;
    engine::Vector2 from = SwipeStart();
    engine::Vector2 to = from + engine::Vector2(right ? SwipeLength() : -SwipeLength(), 0);
    Finger(PointerId).Swipe(from, to, now);
    m_cleared.Acted(now);
}
