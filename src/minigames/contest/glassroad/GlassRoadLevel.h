#pragma once
// The glass bridge: rows of paired panels (LeftGlasses[i], RightGlasses[i]) with solid stops
// (CheckPoints) between stretches of them, and the runner. Load draws the row pattern (which panel of
// each row is safe) or takes the one stored for this level number under "GlassRoadLevel", so that a
// retry faces the same bridge, and lays out the route: the stops still ahead, a checkpoint or one
// panel per row. The controller (GlassRoadMiniGame) hands it the player's taps.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameflow/Level.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Glass;
class GlassRoadMiniGame;
class GlassRoadPeople;

class GlassRoadLevel : public Level {
  public:
    static constexpr const char* PrefKey = "GlassRoadLevel";

    std::vector<Glass*> LeftGlasses;
    std::vector<Glass*> RightGlasses;
    std::vector<engine::GameObject*> CheckPoints;  // the stops' objects; their transforms are the stops
    std::vector<int> LevelData;                    // per row: 0 the left panel is safe, 1 the right one
    GlassRoadMiniGame* MiniGame = nullptr;

    void Load();
    bool LoadLast();
    // The rows of a stored "level|row|row|..." text for this level number and row count, or none
    // when it is for another level, has another length or holds anything but 0 and 1 per row.
    static std::optional<std::vector<int>> ParsePattern(std::string_view text, int level, size_t rows);
    static std::string FormatPattern(int level, const std::vector<int>& rows);

    bool IsMoving() const { return m_isMoving; }
    bool IsComplete() const { return m_list.empty(); }
    // The next stop is a checkpoint (or there is none left).
    bool NextIsCheckPoint() const;
    // The row of the next stop, or -1 when it is a checkpoint.
    int NextRow() const;
    size_t StopsLeft() const { return m_list.size(); }
    GlassRoadPeople* People() const { return m_people; }

    void HightLight();
    void MoveToCheckPoint();
    void MoveToCheckPointEnd();
    void MoveToGlass(Glass& glass);
    void MoveEnd();
    void MoveEndFail(Glass& glass);
    // Content preparation: fills the two arrays from the panels under "Glass_Road_Left" and
    // "Glass_Road_Right", in their order among siblings.
    void Edit1();

  private:
    void BuildRoute();
    Glass* GlassAt(const engine::Transform* stop) const;

    std::vector<engine::Transform*> m_list;
    GlassRoadPeople* m_people = nullptr;
    bool m_isMoving = false;
};
