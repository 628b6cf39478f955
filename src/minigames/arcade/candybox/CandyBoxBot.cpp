/*
 * Each Tick deals with the start panel first, then updates m_watched from the boxes the camera
 * shows, checks whether the last tap opened its lid, and plans or makes the next move. Watch has
 * to run before Settled, OpenCount and Choose, since they judge by the entries it refreshes. An
 * entry holds both what is seen now (position, lid) and what is remembered (look), so dropping an
 * entry also drops the memory of that box.
 */
#include "minigames/arcade/candybox/CandyBoxBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "gameflow/Level.h"
#include "minigames/arcade/candybox/Hezi.h"
#include "minigames/arcade/candybox/TKGame.h"

static const LevelBotRegistration s_candyBoxBot("CandyBox", [](const BotSettings& s) {
    return std::make_unique<CandyBoxBot>(s);
});

uint64_t CandyBoxBot::LookOf(const Hezi& box) {
    if (!box.icon || !box.icon->ActiveInHierarchy()) return 0;
    const auto* part = box.icon->GetComponentInChildren<engine::Renderer>(false);
    if (!part) return 0;
    engine::Color c = part->GetColor();
    auto byte = [](float v) { return uint64_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    // Shape + 1 keeps a black part of shape 0 from packing to 0, the value for nothing seen. Shape
    // 0 in pure red gives 0x01FF0000.
    return (uint64_t(part->Shape) + 1) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

float CandyBoxBot::LidAngle(const Hezi& box) {
    const engine::Transform* lid = box.GetTransform().Find("Lid");
    if (!lid) return 0;
    // This is the size of the turn away from the unrotated local pose, whatever its axis or
    // direction, so a lid has to be unrotated when shut to read 0.
    return glm::degrees(glm::angle(lid->LocalRotation()));
}

bool CandyBoxBot::Find(Level& level) {
    // The lookup is done once per level; a different level also clears the memory, whose box
    // pointers belong to the former one.
    if (m_level == &level) return m_game != nullptr;
    m_level = &level;
    m_game = dynamic_cast<TKGame*>(&level);
    m_start =
        m_game && m_game->startUI ? m_game->startUI->GetComponentInChildren<engine::Button>(true) : nullptr;
    m_watched.clear();
    m_tapped = nullptr;
    return m_game != nullptr;
}

CandyBoxBot::Watched* CandyBoxBot::Entry(const Hezi* box) {
    for (Watched& w : m_watched)
        if (w.box == box) return &w;
    return nullptr;
}

void CandyBoxBot::Watch(Level& level) {
    engine::Camera* camera = engine::Camera::Main();
    // Entries not marked again by the loop below belong to boxes that are gone, switched off or
    // out of view, and are erased at the end.
    for (Watched& w : m_watched) w.seenThisFrame = false;
    if (camera)
        for (const Hezi* box : level.GetGameObject().GetComponentsInChildren<Hezi>(false)) {
            engine::Vector3 at = box->GetTransform().Position();
            engine::Vector2 onScreen;
            if (!BotFinger::ScreenPoint(*camera, at, onScreen)) continue;
            Watched* w = Entry(box);
            if (!w) {
                m_watched.push_back(Watched{box, at, LidAngle(*box)});
                w = &m_watched.back();
            }
            w->seenThisFrame = true;
            float lid = LidAngle(*box);
            // A new entry is compared with itself and so counts one still frame at once; Settled
            // then needs one more.
            bool still = glm::length(at - w->position) < 1e-4f && std::fabs(lid - w->lid) < 0.01f;
            w->stillFrames = still ? w->stillFrames + 1 : 0;
            w->position = at;
            w->lid = lid;
            bool open = lid > OpenAngle;
            // Acts on the frame the lid passes OpenAngle, so a box gets one roll per opening, not
            // one per frame. In a preview at skill 0.5 the chance is 0.3; a failed roll leaves any
            // earlier memory as it was.
            if (open && !w->open) {
                // A box the bot opened itself is looked at; of the preview it catches only some.
                bool noticed = box == m_tapped || Random().Range(0.f, 1.f) < NoticeScale * Settings().skill;
                if (noticed) w->look = LookOf(*box);
            }
            w->open = open;
        }
    std::erase_if(m_watched, [](const Watched& w) { return !w.seenThisFrame; });
}

bool CandyBoxBot::Settled() const {
    // With no boxes in view there is nothing to tap, so an empty table does not count as settled.
    if (m_watched.empty()) return false;
    for (const Watched& w : m_watched)
        if (w.stillFrames < 2) return false;
    return true;
}

int CandyBoxBot::OpenCount() const {
    int n = 0;
    // Measured against ShutAngle, so a lid that is part way counts too, although Choose takes a
    // box as open from OpenAngle up.
    for (const Watched& w : m_watched) n += w.lid > ShutAngle ? 1 : 0;
    return n;
}

void CandyBoxBot::Forget() {
    // Skill 0.9 gives 0.15; skill 0.5 gives 0.75, which is capped at 0.25.
    float chance = std::min((1.f - Settings().skill) * ForgetScale, MaxForget);
    for (Watched& w : m_watched)
        if (!w.open && w.look != 0 && Random().Range(0.f, 1.f) < chance) w.look = 0;
}

const CandyBoxBot::Watched* CandyBoxBot::PickRandom(const std::vector<const Watched*>& from) {
    if (from.empty()) return nullptr;
    // The index stays valid because Range leaves out its upper bound.
    return from[size_t(Random().Range(0, int(from.size())))];
}

const CandyBoxBot::Watched* CandyBoxBot::Choose() {
    // Fading comes before the choice, so a candy forgotten now can no longer guide this move.
    Forget();
    const Watched* open = nullptr;
    for (const Watched& w : m_watched)
        if (w.open) open = &w;
    // The look of the box standing open is in plain sight.
    uint64_t wanted = open ? LookOf(*open->box) : 0;
    // Skill 0.8 gives 0.3; from a skill of about one third down the chance is 1.
    float mixUpChance = std::clamp((1.f - Settings().skill) * MixUpScale, 0.f, 1.f);
    bool mixUp = Random().Range(0.f, 1.f) < mixUpChance;

    auto pick = [this](auto&& test) {
        m_scratch.clear();
        // Candidates are shut boxes. The pointers refer into m_watched, so they hold until the
        // next Watch changes that list.
        for (const Watched& w : m_watched)
            if (!w.open && w.lid <= ShutAngle && test(w)) m_scratch.push_back(&w);
        return PickRandom(m_scratch);
    };
    auto paired = [this](const Watched& w) {
        if (w.look == 0) return false;
        // Open boxes are left out as partners, since a pair is wanted whose boxes are both still
        // to be opened.
        for (const Watched& other : m_watched)
            if (&other != &w && !other.open && other.look == w.look) return true;
        return false;
    };
    const Watched* target = nullptr;
    if (open) {
        if (mixUp)
            target = pick([&](const Watched& w) { return w.look != 0 && w.look != wanted; });
        else
            target = pick([&](const Watched& w) { return w.look == wanted; });
    } else if (!mixUp) {
        target = pick(paired);
    }
    // Without a usable memory an unseen box is tried first, as it may teach something new; after
    // that any shut box will do, so a known table does not stall the bot.
    if (!target) target = pick([](const Watched& w) { return w.look == 0; });
    if (!target) target = pick([](const Watched&) { return true; });
    return target;
}

void CandyBoxBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    if (m_game->startUI && m_game->startUI->ActiveInHierarchy()) {
        // A press that has not taken yet is given time before the next one.
        if (m_startTap.Watching() && !m_startTap.Overdue(now)) return;
        if (!Reaction().Planned()) Reaction().Plan(PressStart, now);
        if (Reaction().Due(now) && m_start && Finger(PointerId).TapWidget(*m_start)) m_startTap.Acted(now);
        return;
    }
    // The panel is gone, so the press took. The plan made for it is cancelled, or it would stand
    // in for the thinking time of the first box.
    if (m_startTap.Watching()) {
        m_startTap.Worked();
        Reaction().Cancel();
    }
    Watch(level);
    if (m_open.Watching()) {
        // The entry is looked up again on each tick because m_watched may have moved or dropped it
        // since the tap.
        const Watched* tapped = Entry(m_tapped);
        if (tapped && tapped->lid > ShutAngle)
            m_open.Worked();
        else if (m_open.Overdue(now))
            m_open.Reset();  // the tap did not take: look again
        else
            return;
    }
    if (!Settled() || OpenCount() > 1 || Finger(PointerId).Busy()) {
        // Something moves: the next move is thought over once the table is still again.
        Reaction().Cancel();
        return;
    }
    if (!Reaction().Planned()) Reaction().Plan(OpenBox, now, true);
    if (!Reaction().Due(now)) return;
    const Watched* target = Choose();
    engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera || !Finger(PointerId).TapObject(target->box->GetTransform(), *camera)) return;
    // Watch compares with m_tapped to make sure that a box the bot opened itself is noted without
    // a roll.
    m_tapped = target->box;
    m_open.Acted(now);
}
