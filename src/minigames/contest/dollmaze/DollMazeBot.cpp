#include "minigames/contest/dollmaze/DollMazeBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/dollmaze/DollMazeLevel.h"
#include "minigames/contest/dollmaze/MazeDoll.h"
#include "minigames/contest/dollmaze/MazeLayout.h"
#include "minigames/contest/dollmaze/MazePlayer.h"

static const LevelBotRegistration s_dollMazeBot("DollMaze", [](const BotSettings& s) {
    return std::make_unique<DollMazeBot>(s);
});

namespace {
// The grid the route is searched on, in world units: a quarter of a corridor's width or finer.
constexpr float RouteCell = 0.25f;
// Room kept between the character and a wall, and between it and a cone, beyond its own size.
constexpr float WallRoom = 0.1f;
constexpr float ConeRoom = 0.1f;
// How much earlier and later than it reckons a careful player allows a cone to come.
constexpr float TimeRoom = 0.1f;
constexpr double LookEvery = 0.2;
constexpr double PlanEvery = 0.3;

engine::Vector2 Flat(const engine::Vector3& v) {
    return {v.x, v.z};
}
}  // namespace

DollMazeBot::DollMazeBot(const BotSettings& settings)
    : LevelBot(settings, ReactionTimes{0.15f, 0.35f, 0.3f, 0.4f, 1.1f}) {}

engine::Vector2 DollMazeBot::JoystickCentre() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.3f};
}

void DollMazeBot::Start(DollMazeLevel& level) {
    m_level = &level;
    m_finishSeen = false;
    m_mapChanged = true;
    m_watches.assign(level.Dolls.size(), DollWatch());
    const MazePlayer& player = *level.Player;
    m_speed = player.Speed;
    if (player.CharacterController) m_radius = player.CharacterController->Radius;
    // The ground the maze stands on bounds the search: nobody walks off it.
    engine::Vector2 min(-50, -50), max(50, 50);
    if (level.Maze && level.Maze->Floor())
        if (auto* floor = level.Maze->Floor()->GetComponent<engine::Renderer>()) {
            engine::Vector3 c = floor->GetTransform().Position();
            engine::Vector3 half = 0.5f * floor->Size * floor->GetTransform().LossyScale();
            min = {c.x - half.x, c.z - half.z};
            max = {c.x + half.x, c.z + half.z};
        }
    m_route.Reset(min, max, RouteCell);
    m_farEdge = {0.5f * (min.x + max.x), max.y - 0.5f};
    m_wallSeen.assign(level.Maze ? level.Maze->Walls().size() : 0, 0);
}

void DollMazeBot::LookAtWalls(const DollMazeLevel& level) {
    if (!level.Maze) return;
    const auto& walls = level.Maze->Walls();
    for (size_t i = 0; i < walls.size() && i < m_wallSeen.size(); ++i) {
        if (m_wallSeen[i]) continue;
        const auto* look = walls[i]->GetComponent<engine::Renderer>();
        if (!look || !look->IsVisible()) continue;
        m_wallSeen[i] = 1;
        engine::Vector3 c = look->GetTransform().Position();
        engine::Vector3 half = 0.5f * look->Size * look->GetTransform().LossyScale();
        m_route.Block({c.x - half.x, c.z - half.z}, {c.x + half.x, c.z + half.z}, m_radius + WallRoom);
        m_mapChanged = true;
    }
    if (!m_finishSeen && level.FinishMark)
        if (const auto* mark = level.FinishMark->GetComponent<engine::Renderer>();
            mark && mark->IsVisible()) {
            m_finishSeen = true;
            m_finish = Flat(mark->GetTransform().Position());
            m_mapChanged = true;
        }
}

void DollMazeBot::Plan(const engine::Vector2& at) {
    // A careless player makes for the first cone it sees.
    if (Settings().skill <= 0)
        for (const DollWatch& w : m_watches)
            if (w.Seen()) {
                m_route.Find(at, w.Middle(), false);
                return;
            }
    if (m_finishSeen)
        m_route.Find(at, m_finish, false);
    else
        m_route.Find(at, m_farEdge, true);
}

bool DollMazeBot::ConeComing(const engine::Vector2& p, float from, float to) const {
    for (const DollWatch& w : m_watches)
        if (w.Covers(p, m_radius + ConeRoom, from, to)) return true;
    return false;
}

bool DollMazeBot::ConeMeetsWalk(const engine::Vector2& at, float seconds) const {
    // Where the walk would take the character, moment by moment, against where the cones will be.
    const auto& path = m_route.Path();
    engine::Vector2 p = at;
    size_t next = 0;
    const float step = 0.05f;
    for (float t = 0; t <= seconds; t += step) {
        if (ConeComing(p, std::max(0.f, t - TimeRoom), t + TimeRoom)) return true;
        float left = m_speed * step;
        while (left > 0 && next < path.size()) {
            engine::Vector2 to = path[next] - p;
            float d = glm::length(to);
            if (d <= left) {
                p = path[next++];
                left -= d;
            } else {
                p += to * (left / d);
                left = 0;
            }
        }
    }
    return false;
}

DollMazeBot::Intent DollMazeBot::Judge(const engine::Vector2& at, bool plant, double now) const {
    if (Settings().skill <= 0) return Walk;
    // Walking, it hides from a cone that would meet it before it could hide again; a plant (never
    // seen) walks on once the next stretch stays clear a while, asking less the longer it waits.
    if (!plant) return ConeMeetsWalk(at, HideLookahead) ? Hide : Walk;
    float waited = float(now - m_hiddenSince);
    float need = std::max(MinLookahead, WalkLookahead - Impatience * waited);
    return ConeMeetsWalk(at, need) ? Hide : Walk;
}

void DollMazeBot::Steer(const engine::Vector2& at) {
    engine::Vector2 goal = m_route.SteerPoint(at, 3.f);
    engine::Vector2 dir = goal - at;
    float length = glm::length(dir);
    if (length < 1e-3f) return;
    dir /= length;
    float reach = engine::Screen::Width() * 0.12f;
    Finger(PointerId).MoveTo(JoystickCentre() + dir * reach);
}

void DollMazeBot::Act(const engine::Vector2& at, bool plant, double now) {
    BotFinger& finger = Finger(PointerId);
    switch (m_doing) {
        case Walk:
            if (!m_pressed) {
                // Down this frame, the drag from the next: the area takes the press first.
                finger.Press(JoystickCentre());
                m_pressed = true;
                return;
            }
            Steer(at);
            return;
        case Stand:
            if (m_pressed) finger.Lift();
            m_pressed = false;
            return;
        case Hide:
            if (m_pressed) {
                finger.Lift();
                m_pressed = false;
                return;
            }
            if (plant) {
                m_tapped.Worked();
                return;
            }
            if (!m_tapped.Watching() || (m_tapped.Overdue(now) && !m_tapped.GaveUp())) {
                finger.Tap(JoystickCentre());
                m_tapped.Acted(now);
            }
            return;
    }
}

void DollMazeBot::Tick(Level& base) {
    auto* level = dynamic_cast<DollMazeLevel*>(&base);
    if (!level || !level->Player) return;
    if (!m_level) Start(*level);
    const MazePlayer& player = *level->Player;
    if (player.IsFail() || player.IsWin()) {
        if (m_pressed) Finger(PointerId).Lift();
        m_pressed = false;
        return;
    }
    double now = engine::Time::GetTime();
    engine::Vector2 at = Flat(player.GetTransform().Position());
    for (size_t i = 0; i < m_watches.size(); ++i)
        if (level->Dolls[i]) m_watches[i].Look(*level->Dolls[i], now);
    if (now >= m_nextLook) {
        m_nextLook = now + LookEvery;
        LookAtWalls(*level);
    }
    // Stuck on a corner: a fresh route from where it stands.
    if (glm::length(at - m_progressAt) > 0.3f || m_doing != Walk) {
        m_progressAt = at;
        m_progressTime = now;
    } else if (now - m_progressTime > 1.0) {
        m_mapChanged = true;
        m_progressTime = now;
    }
    if (m_mapChanged || now >= m_nextPlan) {
        m_mapChanged = false;
        m_nextPlan = now + PlanEvery;
        Plan(at);
    }

    bool plant = player.Plante && player.Plante->ActiveInHierarchy();
    if (!plant) m_hiddenSince = now;
    Intent wanted = Judge(at, plant, now);
    // A change of mind waits a reaction time; seen to be wrong meanwhile, it is changed again (a
    // plan to hide stands, though: a cone once seen coming is not forgotten that quickly).
    if (wanted != m_doing && wanted != m_planned) {
        Reaction().Plan(wanted, now, wanted == Hide);
        m_planned = wanted;
    } else if (wanted == m_doing && m_planned == Walk) {
        Reaction().Cancel();
        m_planned = m_doing;
    }
    if (auto due = Reaction().Due(now)) {
        m_doing = Intent(*due);
        m_planned = m_doing;
        if (m_doing == Hide) m_tapped.Reset();
    }
    Act(at, plant, now);
}
