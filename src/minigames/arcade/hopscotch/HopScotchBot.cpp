/*
 * Each Tick asks in turn whether the character moved, whether the last tap went unanswered and
 * whether a row can be read, and only then plans or makes a tap. Reaction() holds the delay before
 * the tap, m_choice the shape picked when that delay was planned, and m_check the wait for the hop
 * afterwards. Movement or an unreadable row cancels the plan, so the next tap starts from a new
 * look.
 */
#include "minigames/arcade/hopscotch/HopScotchBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/arcade/hopscotch/HopScotchButton.h"
#include "minigames/arcade/hopscotch/HopScotchLevel.h"
#include "minigames/arcade/hopscotch/HopScotchPeople.h"
#include "minigames/arcade/hopscotch/HopScotchTile.h"

static const LevelBotRegistration s_hopScotchBot("Hopscotch", [](const BotSettings& s) {
    return std::make_unique<HopScotchBot>(s);
});

ReactionTimes HopScotchBot::TimesFor(float skill) {
    float slow = 1.f - skill;
    ReactionTimes t;
    t.MinReaction = 0.35f + 0.9f * slow;
    t.MaxReaction = 0.8f + 1.4f * slow;
    t.MinLapse = 0.4f;
    t.MaxLapse = 1.2f;
    return t;
}

bool HopScotchBot::RowAhead(HopScotchLevel& level) {
    m_row.clear();
    float peopleZ = level.People->GetTransform().Position().z;
    float rowZ = 1e30f;
    for (HopScotchTile* tile : level.Tiles) {
        if (!tile->Plane || !tile->Plane->IsVisible() || tile->IsBroken()) continue;
        float z = tile->GetTransform().Position().z;
        // Tiles within 0.3 in z count as one row, and anything not more than 0.3 ahead of the
        // character is skipped. With the character at 0 and tiles at 4, 2 and 2.1, the 4 is taken
        // first, the 2 clears it and the 2.1 joins the 2.
        if (z <= peopleZ + 0.3f || z > rowZ + 0.3f) continue;
        if (z < rowZ - 0.3f) {
            m_row.clear();
            rowZ = z;
        }
        m_row.push_back(tile);
    }
    // A row still growing in is not read yet.
    for (HopScotchTile* tile : m_row)
        if (tile->GetTransform().LocalScale().x < 0.95f) return false;
    return !m_row.empty();
}

std::string HopScotchBot::Choose() {
    std::string safe, other;
    for (HopScotchTile* tile : m_row) {
        const std::string& shape = tile->GetShape();
        if (LooksGreen(tile->Plane->Color))
            safe = shape;
        else if (other.empty())
            other = shape;
    }
    // At skill 0.6 the chance is 0.25 x 0.4, so about one choice in ten goes wrong.
    if (safe.empty() || Random().Value() >= MistakeChance(Settings().skill)) return safe;
    // A careless player hops onto the tile beside the green one.
    if (Settings().skill <= 0 && !other.empty()) return other;
    static const char* const Shapes[] = {"Square", "Sphere", "Triangle"};
    // Draws until the shape differs from the safe one. The result may be a shape no tile of the
    // row shows, in which case the level ignores the press.
    std::string wrong = safe;
    while (wrong == safe) wrong = Shapes[Random().Range(0, 3)];
    return wrong;
}

HopScotchButton* HopScotchBot::ButtonFor(HopScotchLevel& level, const std::string& shape) const {
    // Each button shows its shape's icon.
    for (HopScotchButton* button : level.Buttons)
        if (button && button->Shape == shape && button->GetGameObject().ActiveInHierarchy()) return button;
    return nullptr;
}

void HopScotchBot::Tick(Level& base) {
    auto* level = dynamic_cast<HopScotchLevel*>(&base);
    if (!level || !level->People) return;
    double now = engine::Time::GetTime();
    engine::Vector3 at = level->People->GetTransform().Position();
    // The first Tick in a level also counts as movement, so the bot begins to read a row only once
    // the character has kept its place between two ticks.
    bool moved = level != m_level || glm::length(at - m_peopleAt) > 1e-4f;
    m_level = level;
    m_peopleAt = at;
    if (moved) {
        m_check.Worked();
        Reaction().Cancel();
        return;
    }
    // The press did not make it hop: look at the row again.
    if (m_check.Overdue(now)) {
        m_check.Reset();
        Reaction().Cancel();
    }
    if (m_check.Watching()) return;
    if (!RowAhead(*level)) {
        Reaction().Cancel();
        return;
    }
    // The choice is made once, along with the plan; choosing on each frame would roll the mistake
    // chance again and again.
    if (!Reaction().Planned()) {
        m_choice = Choose();
        Reaction().Plan(PressShape, now, true);
    }
    if (!Reaction().Due(now)) return;
    const engine::Camera* camera = engine::Camera::Main();
    HopScotchButton* button = ButtonFor(*level, m_choice);
    if (camera && button) Finger(PointerId).TapObject(button->GetTransform(), *camera);
    // Noted even if no camera or button was found, so the bot waits before it looks again.
    m_check.Acted(now);
}
