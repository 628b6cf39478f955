#pragma once
// One of the two hands of tic-tac-toe: it holds a pen (Painter, a paint brush whose position is the
// pen tip) and draws its side's mark, X or O, on a cell of the board, and the stroke through a
// winning line. StartDraw moves the hand out over the cell and sets the animator's "x" or "o"
// trigger; the drawing animation switches the pen on and off and sends it back to rest through
// OnHandAnimEvent (1 return, 2 pen on, 3 pen off), and the hand then tells the level (OnDrawEnd).
// The animator sits on this object, so that its events reach it; HandTransform is the part that
// moves, below it.

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "minigames/arcade/xox/XoXLevel.h"

namespace engine {
class Animator;
class GameObject;
class PaintBrush;
}  // namespace engine

class XoXHand : public engine::Component {
  public:
    XoXLevel* Level = nullptr;
    engine::GameObject* HandTransform = nullptr;
    engine::PaintBrush* Painter = nullptr;
    engine::Animator* Anim = nullptr;  // triggers "Open", "x", "o", "Line"
    // Added to the hand's target over a cell: for X or O, the first mark (0) or later ones (1).
    engine::Vector3 XOffset0{0}, XOffset1{0}, OOffset0{0}, OOffset1{0};
    bool UseX = true;
    // Added (x and z) to both ends of a winning stroke, by the line's direction.
    engine::Vector3 XLineHOffset{0}, XLineVOffset{0}, XLineSlop1Offset{0}, XLineSlop2Offset{0};
    engine::Vector3 OLineHOffset{0}, OLineVOffset{0}, OLineSlop1Offset{0}, OLineSlop2Offset{0};

    void Awake() override;

    void Open();
    void OnEnableInput();
    void StartDraw(engine::GameObject& cell);
    void OnHandAnimEvent(int msg);
    void DrawLine(const XoXLevel::Line& line);

    bool IsDrawing() const { return m_drawing; }
    bool IsFirstMove() const { return m_isFirstMove; }
    const engine::Vector3& RestPosition() const { return m_handPos; }
    // The world points where the last winning stroke began and ended (the pen tip's), for tests.
    const engine::Vector3& LineStart() const { return m_lineStart; }
    const engine::Vector3& LineEnd() const { return m_lineEnd; }

  private:
    engine::Vector3 LineOffset(const XoXLevel::Line& line) const;
    void SetPen(bool on);

    engine::Vector3 m_handPos{0};
    bool m_drawing = false;
    bool m_isFirstMove = true;
    engine::Tween m_move;
    engine::Vector3 m_lineStart{0}, m_lineEnd{0};
};
