/*
 * Turns what the heads of the dolls show into taps. On each tick Find binds a new level, Watch
 * refreshes the height, rise and anger kept for the holes, and then either the hammer check holds
 * the bot back or Choose picks a doll. Watch has to run first, because Choose and EmptyHole read
 * only what it stored. At skill 0 or below the tick turns to empty holes before it looks at the
 * hammer.
 */
#include "minigames/arcade/whacamole/WhacAMoleBot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/arcade/whacamole/DollHole.h"
#include "minigames/arcade/whacamole/Hammer.h"
#include "minigames/arcade/whacamole/WhacAMoleLevel.h"

static const LevelBotRegistration s_whacAMoleBot("WhacAMole", [](const BotSettings& s) {
    return std::make_unique<WhacAMoleBot>(s);
});

float WhacAMoleBot::AngerOf(const engine::Color& face) {
    return std::clamp((CalmFace.g - face.g) / (CalmFace.g - MadFace.g), 0.f, 1.f);
}

engine::Renderer* WhacAMoleBot::HeadOf(const engine::Transform& hole) {
    engine::Transform* head = hole.Find("Doll/Head");
    return head ? head->GetGameObject().GetComponent<engine::Renderer>() : nullptr;
}

bool WhacAMoleBot::Find(Level& level) {
    // A level of another type is remembered too, so the cast is not repeated for it on later
    // ticks.
    if (m_level == &level) return m_game != nullptr;
    m_level = &level;
    m_game = dynamic_cast<WhacAMoleLevel*>(&level);
    m_watched.clear();
    if (!m_game) return false;
    for (const DollHole* hole : m_game->DollHoles)
        if (hole) m_watched.push_back(Watched{&hole->GetTransform(), HeadOf(hole->GetTransform())});
    return true;
}

void WhacAMoleBot::Watch(double now) {
    float ground = m_game->GetTransform().Position().y;
    for (Watched& w : m_watched) {
        float y = w.head ? w.head->GetTransform().Position().y : ground;
        bool shown = w.head && w.head->GetGameObject().ActiveInHierarchy() && w.head->IsEnabled();
        // The head must also not have dropped 0.05 or more since the last look, so headY may be
        // updated only after this test. Over a ground at 0, a head going from 0.9 to 0.8 stops
        // counting as risen although it still stands high.
        bool risen = shown && y > ground + RisenHeight && y > w.headY - KnockedDrop;
        w.shown = shown && y > ground - RisenHeight;
        w.headY = y;
        if (risen && !w.risen) w.risenSince = now;
        w.risen = risen;
        w.anger = risen ? AngerOf(w.head->GetColor()) : 0.f;
    }
}

bool WhacAMoleBot::HammerOut() const {
    const Hammer* hammer = m_game->Hammer;
    return hammer && hammer->HammerRenderer && hammer->HammerRenderer->IsEnabled();
}

const WhacAMoleBot::Watched* WhacAMoleBot::Choose() const {
    const Watched* best = nullptr;
    for (const Watched& w : m_watched) {
        if (!w.risen) continue;
        // Angers within 0.02 of each other count as equal, and the earlier rise wins: 0.50 risen
        // at 3 s loses to 0.49 risen at 2 s.
        if (!best || w.anger > best->anger + 0.02f ||
            (w.anger >= best->anger - 0.02f && w.risenSince < best->risenSince))
            best = &w;
    }
    return best;
}

const WhacAMoleBot::Watched* WhacAMoleBot::EmptyHole() {
    m_scratch.clear();
    for (const Watched& w : m_watched)
        if (!w.shown) m_scratch.push_back(&w);
    if (m_scratch.empty()) return nullptr;
    return m_scratch[size_t(Random().Range(0, int(m_scratch.size())))];
}

void WhacAMoleBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    Watch(now);
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (Settings().skill <= 0) {
        // A player who never looks where the dolls are: taps on empty holes, one now and then.
        if (!Reaction().Planned()) Reaction().Plan(TapDoll, now, true);
        if (!Reaction().Due(now)) return;
        if (const Watched* hole = EmptyHole()) Finger(PointerId).TapObject(*hole->hole, *camera);
        return;
    }
    if (HammerOut()) {
        // The strike took; the next doll is looked for once the hammer is put away.
        m_hammer.Worked();
        Reaction().Cancel();
        return;
    }
    if (m_hammer.Watching() && !m_hammer.Overdue(now)) return;
    m_hammer.Reset();
    if (!Choose()) {
        Reaction().Cancel();
        return;
    }
    if (!Reaction().Planned()) Reaction().Plan(TapDoll, now, true);
    if (!Reaction().Due(now)) return;
    // The target is taken on the tick the tap falls due, not when it was planned, so a doll that
    // has become redder meanwhile gets it. Only a hole with a head can be risen, so head is set
    // here.
    const Watched* target = Choose();
    if (!target || !Finger(PointerId).TapObject(target->head->GetTransform(), *camera)) return;
    m_hammer.Acted(now);
}
