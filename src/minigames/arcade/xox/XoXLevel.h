#pragma once
// Tic-tac-toe against a rival who plays at random, on a board laid flat on a table, the marks drawn
// by two hands holding pens (XoXHand). The player picks X or O on the overlay's buttons
// (OnClickButtonX / OnClickButtonO); when the buttons have left (OnButtonClose, their animation's
// last event) the camera moves to the table and the rival steps up; when the camera has arrived
// (OnCameraMoveEnd) the board takes taps: each cell's tap target calls OnClickBoard with its index.
// The player moves first; the rival answers on a free cell drawn at random. A completed line is
// struck through by its side's hand, then the level is decided: the player's line or a full board
// without one succeeds, the rival's line fails. Reports go through LevelCommon's Succ and Fail.

#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
}  // namespace engine
class UIXoX;
class XoXHand;

class XoXLevel : public LevelCommon {
  public:
    // One of the eight winning lines: its direction (one flag set) and its three cells' colliders in
    // drawing order; the first and the third are the ends of the stroke.
    struct Line {
        bool Horizontal = false;
        bool Vertical = false;
        bool Slope1 = false;
        bool Slope2 = false;
        std::vector<engine::BoxCollider*> BoxList;
    };
    // The marks recorded in m_dict.
    static constexpr int PlayerMark = 1;
    static constexpr int OpponentMark = 2;

    UIXoX* UI = nullptr;
    engine::Animator* ButtonsGroupAnimator = nullptr;  // trigger "Open", float "Speed"
    engine::Animator* CameraAnimator = nullptr;        // trigger "Move"
    engine::GameObject* EnemyTransform = nullptr;      // the rival's body
    float EnemyMoveDist = 2;                           // along world z; its sign says which way is forward
    float EnemyMoveDura = 1;
    XoXHand* PlayerHand = nullptr;
    XoXHand* OpponentHand = nullptr;
    std::vector<engine::GameObject*> Cells;  // the nine cells, row by row
    float HandMoveSpeed = 1;
    float HandMoveBackSpeed = 3;
    float DrawLineOffset = 0.6f;
    float DrawLineSpeed = 1;
    std::vector<Line> Lines;

    void Awake() override;

    void OnClickButtonX();
    void OnClickButtonO();
    void OnButtonClose();
    void MoveCamera();
    void OnCameraMoveEnd();
    void OnClickBoard(int idx);
    void OpponentDraw();
    void OnDrawEnd();
    void OnDrawLineEnd(XoXHand& hand);

    // The mark in a cell: 0 free, PlayerMark or OpponentMark.
    int Mark(int idx) const;
    bool IsSelecting() const { return m_isSelecting; }
    bool IsPlayerTurn() const { return m_isPlayerTurn; }
    bool CanInput() const { return m_canInput; }
    const std::vector<engine::GameObject*>& FreeCells() const { return m_list; }

  private:
    void Choose(bool useX);
    engine::Routine EnableInput();
    bool LineHas(const Line& line, int mark) const;

    bool m_isSelecting = true;
    bool m_isPlayerTurn = true;
    bool m_canInput = false;
    std::unordered_map<const engine::GameObject*, int> m_dict;
    std::vector<engine::GameObject*> m_list;
};
