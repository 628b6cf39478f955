/*
 * Plays by what is visible: each Tick reads the start panel, swipe area, guide and warning, plans
 * a delayed action in Reaction, and carries it out once it is due and the finger is free. Attack
 * and Defend only plan; Tick makes the swipe, and m_swipe then watches for the swipe area to
 * close. No new swipe is planned during that watch. The m_saw flags turn a sight that lasts many
 * frames into one event, and are cleared when the window closes or a swipe is overdue.
 */
#include "minigames/arcade/redhand/RedHandBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "gameflow/Level.h"
#include "minigames/arcade/redhand/RedHandGame.h"

static const LevelBotRegistration s_redHandBot("RedHand", [](const BotSettings& s) {
    return std::make_unique<RedHandBot>(s);
});

bool RedHandBot::Find(Level& level) {
    // A failed lookup is remembered too, so a level of another type costs one comparison per Tick.
    if (m_level == &level) return m_game != nullptr;
    m_level = &level;
    m_game = dynamic_cast<RedHandGame*>(&level);
    m_start =
        m_game && m_game->startUI ? m_game->startUI->GetComponentInChildren<engine::Button>(true) : nullptr;
    return m_game != nullptr;
}

bool RedHandBot::Seen(const engine::GameObject* go) const {
    return go && go->ActiveInHierarchy();
}

// One visible arrow is enough to put the hands out of reach; a missing hand or arrow counts as
// within reach.
bool RedHandBot::EnemyWithinReach() const {
    for (engine::GameObject* hand : {m_game->enemyLHand, m_game->enemyRHand}) {
        engine::Transform* arrow = hand ? hand->GetTransform().Find("BackArrow") : nullptr;
        if (arrow && arrow->GetGameObject().ActiveInHierarchy()) return false;
    }
    return true;
}

void RedHandBot::Swipe(bool up, double now) {
    // This start point serves when there is no main camera to place the swipe area on the screen.
    engine::Vector2 from{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.45f};
    engine::Camera* camera = engine::Camera::Main();
    if (camera && m_game->dragUI)
        BotFinger::ScreenPoint(*camera, m_game->dragUI->GetTransform().Position(), from);
    // On a screen 1920 pixels high this is about 230 pixels, well beyond the 10 that RedHandGame
    // asks for.
    float length = engine::Screen::Height() * SwipeLength;
    Finger(PointerId).Swipe(from, from + engine::Vector2(0, up ? length : -length), now, SwipeDura);
    m_swipe.Acted(now);
}

void RedHandBot::Attack(double now) {
    bool reach = EnemyWithinReach();
    if (Settings().skill <= 0.f) {
        // Always a beat behind: it slaps as it sees the hands go.
        if (!reach && !m_sawRetreat) Reaction().Plan(SwipeUp, now);
    } else if (reach && !m_sawReach) {
        Reaction().Plan(SwipeUp, now, true);
    }
    m_sawReach = reach;
    m_sawRetreat = !reach;
}

void RedHandBot::Defend(double now) {
    // At skill 0 the warning is noted but no dodge is planned.
    if (!m_sawWarning && Settings().skill > 0.f) Reaction().Plan(SwipeDown, now, true);
    m_sawWarning = true;
}

void RedHandBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    bool startShown = Seen(m_game->startUI);
    bool swipeArea = Seen(m_game->dragUI);
    bool attacking = swipeArea && Seen(m_game->attactGuide);
    bool warned = swipeArea && Seen(m_game->warningUI);

    if (!swipeArea) {
        // The window has closed: whatever was planned for it is moot.
        if (m_swipe.Watching()) m_swipe.Worked();
        // The swipe area is hidden while the start panel shows, so cancelling then would throw
        // away the planned press of the start button each frame.
        if (!startShown) Reaction().Cancel();
        m_sawWarning = m_sawReach = m_sawRetreat = false;
    } else if (m_swipe.Overdue(now)) {
        // The swipe did not take: look again.
        m_swipe.Reset();
        m_sawWarning = m_sawReach = m_sawRetreat = false;
    }

    if (startShown && m_start && !Reaction().Planned()) Reaction().Plan(PressStart, now);
    if (!m_swipe.Watching()) {
        if (attacking) Attack(now);
        if (warned) Defend(now);
    }

    // A due action waits for the finger to be free, so that it is never dropped.
    if (Finger(PointerId).Busy()) return;
    std::optional<int> action = Reaction().Due(now);
    if (!action) return;
    if (*action == PressStart) {
        if (startShown && m_start) Finger(PointerId).TapWidget(*m_start);
        return;
    }
    if (!swipeArea) return;
    // At skill 0.8 the bot holds off about four times in five. Holding off starts no watch, so the
    // next time the hands come within reach a new slap is planned.
    if (*action == SwipeUp) {
        // A careful player holds off when the hands have pulled back meanwhile; a hasty one slaps.
        if (!EnemyWithinReach() && Settings().skill > 0.f && Random().Range(0.f, 1.f) < Settings().skill)
            return;
        Swipe(true, now);
    } else {
        Swipe(false, now);
    }
}
