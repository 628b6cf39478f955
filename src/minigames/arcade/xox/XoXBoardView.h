#pragma once
// What a person sees on the tic-tac-toe board: in each cell an X (ink through the middle and out to
// the four corners), an O (a ring of ink around an empty middle), a mark still being drawn, or
// nothing. It reads the painted board itself, the texture the window shows, at the cells' places;
// the sizes it looks at follow from the spacing of the cells.

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Paintable;
}  // namespace engine

class XoXBoardView {
  public:
    enum class Seen { Empty, X, O, Unfinished };

    XoXBoardView(const engine::Paintable& board, const std::vector<engine::GameObject*>& cells)
        : m_board(board), m_cells(cells) {}

    Seen Cell(int idx) const;
    std::array<Seen, 9> All() const;

  private:
    bool InkAt(float x, float z) const;

    const engine::Paintable& m_board;
    const std::vector<engine::GameObject*>& m_cells;
};
