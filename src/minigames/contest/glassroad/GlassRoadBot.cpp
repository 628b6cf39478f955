/*
 * Turns the look of the panels into taps. A tick records new flashes before it decides anything,
 * so they are caught even while the runner moves or a tap is still being waited on. m_check and
 * the planned reaction then hold the taps apart, and TapNextStop aims the next one, asking Choose
 * for the remembered side when a row of panels comes first.
 */
#include "minigames/contest/glassroad/GlassRoadBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/contest/glassroad/Glass.h"
#include "minigames/contest/glassroad/GlassRoadLevel.h"
#include "minigames/contest/glassroad/GlassRoadPeople.h"

static const LevelBotRegistration s_glassRoadBot("GlassRoad", [](const BotSettings& s) {
    return std::make_unique<GlassRoadBot>(s);
});

// Sets up once per level and returns at once on later ticks. A level of another type, or one whose
// runner is not there yet, clears m_level, so the next tick tries again.
bool GlassRoadBot::Find(Level& level) {
    if (m_level == &level) return true;
    m_level = dynamic_cast<GlassRoadLevel*>(&level);
    if (!m_level || !m_level->People()) {
        m_level = nullptr;
        return false;
    }
    size_t rows = m_level->LeftGlasses.size();
    // Left panels take the first half and right ones the second: with 3 rows, the right panel of
    // row 1 sits at 3 + 1 = 4.
    m_restColor.assign(2 * rows, engine::Color::Clear());
    m_wasLit.assign(2 * rows, false);
    m_memory.assign(rows, Unknown);
    // The bridge at rest, as it looks before the first tap.
    for (size_t i = 0; i < rows; ++i) {
        if (Glass* g = m_level->LeftGlasses[i]) m_restColor[i] = g->Color();
        if (Glass* g = m_level->RightGlasses[i]) m_restColor[rows + i] = g->Color();
    }
    // Taken here so that the first tick does not mistake the runner's starting place for a move.
    m_runnerAt = m_level->People()->GetTransform().Position();
    return true;
}

bool GlassRoadBot::IsLit(Glass& glass, size_t index) {
    if (!glass.GlassMeshRenderer || !glass.GlassMeshRenderer->IsVisible()) return false;
    engine::Color now = glass.Color();
    engine::Color rest = m_restColor[index];
    engine::Color glow = glass.EmissionColor();
    float change = std::fabs(now.r - rest.r) + std::fabs(now.g - rest.g) + std::fabs(now.b - rest.b);
    // Either sign is enough. The default highlight glow sums to 0.3 + 0.9 + 0.4 = 1.6, so a panel
    // with no glow at rest counts as lit for nearly the whole flash.
    return change > 0.25f || glow.r + glow.g + glow.b > 0.3f;
}

bool GlassRoadBot::WatchFlashes() {
    size_t rows = m_memory.size();
    bool any = false;
    float forget = ForgetChance(Settings().skill);
    for (size_t i = 0; i < rows; ++i)
        for (int side : {Left, Right}) {
            Glass* g = side == Left ? m_level->LeftGlasses[i] : m_level->RightGlasses[i];
            size_t index = side == Left ? i : rows + i;
            bool lit = g && IsLit(*g, index);
            any = any || lit;
            // Only the change from unlit to lit rolls the dice; rolling on every lit frame would
            // make forgetting almost certain. At skill 0.5 the chance is 0.3 * 0.5 = 0.15. A new
            // flash also replaces what an earlier one left for the row.
            if (lit && !m_wasLit[index]) m_memory[i] = Random().Value() < forget ? Unknown : side;
            m_wasLit[index] = lit;
        }
    return any;
}

// The row must be a valid index into m_memory. An unknown row is an even guess at any skill, so
// skill 0 errs on purpose only where it remembers the flash.
GlassRoadBot::Side GlassRoadBot::Choose(int row) {
    int seen = m_memory[size_t(row)];
    if (seen == Unknown) return Random().Value() < 0.5f ? Left : Right;
    // A careless player picks the other one.
    if (Settings().skill <= 0) return seen == Left ? Right : Left;
    return Side(seen);
}

void GlassRoadBot::TapNextStop() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    float runnerZ = m_level->People()->GetTransform().Position().z;
    // What lies ahead: the nearest row of panels past the runner, and a platform before it.
    int row = -1;
    float rowZ = 1e30f;
    for (size_t i = 0; i < m_level->LeftGlasses.size(); ++i) {
        Glass* g = m_level->LeftGlasses[i];
        if (!g) continue;
        float z = g->GetTransform().Position().z;
        // The margin of 0.3 keeps the row the runner stands on from counting as ahead. Rows are
        // placed by their left panel, so one without it is passed over.
        if (z > runnerZ + 0.3f && z < rowZ) {
            row = int(i);
            rowZ = z;
        }
    }
    const engine::Transform* platform = nullptr;
    for (engine::GameObject* cp : m_level->CheckPoints) {
        if (!cp) continue;
        float z = cp->GetTransform().Position().z;
        // With the runner at z 4, a row at 6 and platforms at 5 and 9, the platform at 5 wins;
        // without it the row would, as 9 lies behind the row.
        if (z > runnerZ + 0.3f && z < rowZ && (!platform || z < platform->Position().z))
            platform = &cp->GetTransform();
    }
    if (platform) {
        Finger(PointerId).TapObject(*platform, *camera);
        return;
    }
    if (row < 0) return;
    Glass* target =
        Choose(row) == Left ? m_level->LeftGlasses[size_t(row)] : m_level->RightGlasses[size_t(row)];
    if (target) Finger(PointerId).TapObject(target->GetTransform(), *camera);
}

void GlassRoadBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    bool flashing = WatchFlashes();
    engine::Vector3 at = m_level->People()->GetTransform().Position();
    bool moved = glm::length(at - m_runnerAt) > 1e-4f;
    m_runnerAt = at;
    // The first flash ever seen proves that the start tap took effect, even though the runner has
    // not moved.
    if (flashing && !m_sawFlash) m_check.Worked();
    m_sawFlash = m_sawFlash || flashing;
    if (moved) {
        m_check.Worked();
        // A tap planned before the move was meant for the old place, so the reaction starts afresh
        // once the runner stands.
        Reaction().Cancel();
        return;
    }
    // The tap did nothing (the runner stood still and nothing lit up): look again and tap again.
    if (m_check.Overdue(now)) {
        m_check.Reset();
        Reaction().Cancel();
        // With no flash seen so far the start tap may have missed, so it is repeated; after one,
        // the retry goes to the next stop.
        if (!m_sawFlash) m_tappedStart = false;
    }
    if (m_check.Watching()) return;
    // A careful player watches the whole flash before moving; a careless one goes as soon as it lit.
    if (flashing && Settings().skill > 0) {
        Reaction().Cancel();
        return;
    }
    // The choice between starting and stepping is fixed when the reaction is planned, not when it
    // falls due.
    if (!Reaction().Planned()) Reaction().Plan(m_tappedStart ? TapNext : TapStart, now, true);
    std::optional<int> action = Reaction().Due(now);
    if (!action) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (*action == TapStart) {
        // The runner on its platform: nothing there to step on, so the tap only starts the game.
        if (camera) Finger(PointerId).TapObject(m_level->People()->GetTransform(), *camera);
        m_tappedStart = true;
    } else {
        TapNextStop();
    }
    m_check.Acted(now);
}
