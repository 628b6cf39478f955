/*
 * Holds the rules of the bridge: which panel of a row is safe, which stop comes next and how a hop
 * ends. Load settles the pattern and BuildRoute lines up the stops in m_list, whose front is the
 * next one. A move takes its stop off the list as it sets out, and the runner's callback ends it
 * in MoveEnd or MoveEndFail. IsSafe is set by the flash alone here, so HightLight has to run
 * before a panel can hold.
 */
#include "minigames/contest/glassroad/GlassRoadLevel.h"

#include <charconv>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/glassroad/Glass.h"
#include "minigames/contest/glassroad/GlassRoadMiniGame.h"
#include "minigames/contest/glassroad/GlassRoadPeople.h"

ENGINE_REGISTER_TYPE(GlassRoadLevel, Level, "GlassRoadLevel") {
    type.Field("LeftGlasses", &GlassRoadLevel::LeftGlasses);
    type.Field("RightGlasses", &GlassRoadLevel::RightGlasses);
    type.Field("CheckPoints", &GlassRoadLevel::CheckPoints);
    type.Operation("Load", &GlassRoadLevel::Load);
    type.Operation("HightLight", &GlassRoadLevel::HightLight);
    type.Operation("MoveToCheckPoint", &GlassRoadLevel::MoveToCheckPoint);
    type.Operation("Edit1", &GlassRoadLevel::Edit1);
}

// For level 7 and 3 rows, "7|0|1|1" gives {0, 1, 1}. "7|0|1" is refused for its length and
// "7|0|1|" for its empty last part.
std::optional<std::vector<int>> GlassRoadLevel::ParsePattern(std::string_view text, int level, size_t rows) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        std::string_view part = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part, so stray spaces or letters and values too large for
        // an int refuse the text.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // One part more than the rows, since the level number leads.
    if (parts.size() != rows + 1 || parts[0] != level) return std::nullopt;
    parts.erase(parts.begin());
    // A row is one of its two panels; anything else would leave the row without a safe one.
    for (int v : parts)
        if (v != 0 && v != 1) return std::nullopt;
    return parts;
}

std::string GlassRoadLevel::FormatPattern(int level, const std::vector<int>& rows) {
    std::string text = std::to_string(level);
    for (int v : rows) {
        text += '|';
        text += std::to_string(v);
    }
    return text;
}

// Leaves LevelData untouched unless it returns true; on false, Load draws a new pattern.
bool GlassRoadLevel::LoadLast() {
    if (!engine::Prefs::IsOpen()) return false;
    std::string text = engine::Prefs::Get().GetString(PrefKey, "");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    auto rows = ParsePattern(text, LevelContext::CurrentLevel(), LeftGlasses.size());
    if (!rows) return false;
    LevelData = std::move(*rows);
    return true;
}

// Must run before the route, the rows or the runner are asked for.
void GlassRoadLevel::Load() {
    m_people = GetGameObject().GetComponentInChildren<GlassRoadPeople>(true);
    if (LeftGlasses.size() != RightGlasses.size()) {
        engine::Log::Warn("glass road: {} left panels but {} right ones; the bridge keeps the pairs",
                          LeftGlasses.size(), RightGlasses.size());
        // Cut to whole pairs before LoadLast, which checks the stored pattern against the row
        // count: 5 left and 4 right panels make 4 rows.
        size_t rows = std::min(LeftGlasses.size(), RightGlasses.size());
        LeftGlasses.resize(rows);
        RightGlasses.resize(rows);
    }
    if (!LoadLast()) {
        LevelData.clear();
        for (size_t i = 0; i < LeftGlasses.size(); ++i)
            LevelData.push_back(LevelContext::Random().Value() < 0.5f ? 0 : 1);
        // Only a freshly drawn pattern is written; it replaces the stored one, which did not fit
        // this level or was not there.
        if (engine::Prefs::IsOpen())
            engine::Prefs::Get().SetString(PrefKey, FormatPattern(LevelContext::CurrentLevel(), LevelData));
    }
    for (size_t i = 0; i < LeftGlasses.size(); ++i) {
        if (LeftGlasses[i]) LeftGlasses[i]->Index = int(i);
        if (RightGlasses[i]) RightGlasses[i]->Index = int(i);
    }
    BuildRoute();
}

// Merges checkpoints and rows by depth, both expected in order of rising z. Checkpoints at 0 and
// 10 with rows at 2, 6 and 12 give 0, 2, 6, 10, 12. At most one checkpoint goes in before a row.
void GlassRoadLevel::BuildRoute() {
    m_list.clear();
    std::deque<engine::Transform*> queue;
    for (engine::GameObject* cp : CheckPoints)
        if (cp) queue.push_back(&cp->GetTransform());
    for (size_t i = 0; i < LeftGlasses.size(); ++i) {
        // Either panel stands for its row: only its row and its depth matter here.
        Glass* glass = LeftGlasses[i] && LeftGlasses[i]->IsSafe ? LeftGlasses[i] : RightGlasses[i];
        if (!glass) glass = LeftGlasses[i];
        if (!glass) continue;
        engine::Transform& panel = glass->GetTransform();
        if (!queue.empty() && queue.front()->Position().z < panel.Position().z) {
            m_list.push_back(queue.front());
            queue.pop_front();
        }
        m_list.push_back(&panel);
    }
    // Checkpoints beyond the last row close the route.
    m_list.insert(m_list.end(), queue.begin(), queue.end());
}

// A stop is told apart only by its Glass component, so a checkpoint object must not carry one.
Glass* GlassRoadLevel::GlassAt(const engine::Transform* stop) const {
    return stop ? stop->GetGameObject().GetComponent<Glass>() : nullptr;
}

// True for an empty route as well, so that the front is never read from an empty list; callers
// that need a real checkpoint also test for emptiness.
bool GlassRoadLevel::NextIsCheckPoint() const {
    return m_list.empty() || !GlassAt(m_list.front());
}

int GlassRoadLevel::NextRow() const {
    if (NextIsCheckPoint()) return -1;
    return GlassAt(m_list.front())->Index;
}

// Lights the safe panels from the next row to the end, all at once. With row 2 of 5 next, rows 2,
// 3 and 4 flash. Nothing happens while a checkpoint is next; arriving there calls this again.
void GlassRoadLevel::HightLight() {
    if (m_list.empty()) return;
    Glass* first = GlassAt(m_list.front());
    if (!first) return;
    bool flashing = false;
    for (size_t i = 0; i < LeftGlasses.size() && i < LevelData.size(); ++i) {
        // The route holds just one panel of a row, left or right, so both are compared; once
        // found, the flag stays on for the rows behind it.
        flashing = flashing || LeftGlasses[i] == first || RightGlasses[i] == first;
        if (!flashing) continue;
        Glass* safe = LevelData[i] == 1 ? RightGlasses[i] : LeftGlasses[i];
        if (safe) safe->SetHighlight();
    }
    LevelContext::PlaySound("Glass_Flash");
}

void GlassRoadLevel::MoveToCheckPoint() {
    if (!NextIsCheckPoint() || m_list.empty() || !m_people) return;
    m_isMoving = true;
    engine::Transform* cp = m_list.front();
    // Taken off at the start of the move, so that on landing IsComplete already tells whether this
    // was the last stop.
    m_list.erase(m_list.begin());
    m_people->MoveTo(cp->Position(), [this] { MoveToCheckPointEnd(); });
    LevelContext::Vibrate();
}

void GlassRoadLevel::MoveToCheckPointEnd() {
    MoveEnd();
    // Arriving part-way, the rows still ahead light up again.
    if (LevelContext::IsPlaying() && !IsComplete()) HightLight();
}

// Takes either panel of the next row and ignores the others. It does not test m_isMoving, so the
// caller must do that first, as the controller does.
void GlassRoadLevel::MoveToGlass(Glass& glass) {
    if (m_list.empty() || NextIsCheckPoint() || glass.Index != NextRow() || !m_people) return;
    m_isMoving = true;
    // Whether it holds is settled by the flash before the tap, whatever happens during the hop.
    bool safe = glass.IsSafe;
    m_list.erase(m_list.begin());
    Glass* target = &glass;
    m_people->MoveTo(glass.GetTransform().Position(), [this, safe, target] {
        if (safe)
            MoveEnd();
        else
            MoveEndFail(*target);
    });
    LevelContext::Vibrate();
}

// Shared by checkpoints and safe panels. The moving flag is cleared before the check for play, so
// it does not stay set after a hop that outlived the game.
void GlassRoadLevel::MoveEnd() {
    m_isMoving = false;
    // A hop still under way when the time ran out no longer counts.
    if (!LevelContext::IsPlaying()) return;
    LevelContext::PlaySound("Glass_Land");
    if (IsComplete()) {
        if (m_people) m_people->Finish();
        if (MiniGame) MiniGame->Succ();
    }
}

void GlassRoadLevel::MoveEndFail(Glass& glass) {
    // Later taps stay ignored: the runner never stands again.
    glass.Broken();
    LevelContext::PlaySound("Glass_Break");
    LevelContext::Shake(glass.GetTransform().Position(), engine::Vector3(0, -1, 0));
    if (m_people) m_people->EnableRagdoll();
    if (MiniGame) MiniGame->Fail();
}

// Row i pairs the i-th panels of both parents, so these must list their rows in the same order.
// Children without a Glass are skipped, and a missing parent leaves its array empty.
void GlassRoadLevel::Edit1() {
    auto fill = [this](const char* parent, std::vector<Glass*>& out) {
        out.clear();
        engine::Transform* root = GetTransform().Find(parent);
        if (!root) return;
        for (engine::Transform* child : root->Children())
            if (Glass* g = child->GetGameObject().GetComponent<Glass>()) out.push_back(g);
    };
    fill("Glass_Road_Right", RightGlasses);
    fill("Glass_Road_Left", LeftGlasses);
}
