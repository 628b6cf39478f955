#pragma once
// The doll maze bot's picture of the maze: a grid over the floor (x, z in world units) in which the
// walls it has seen are blocked, grown by the character's radius so that a route keeps clear of
// them; what it has not seen counts as open. Find searches the shortest route (A*, eight
// neighbours, no corner cutting) to a point or to the far edge of the floor; SteerPoint picks the
// farthest point of that route a straight walk reaches, which is where the bot drags towards.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

class MazeRoute {
  public:
    // An empty grid over the rectangle, every cell open.
    void Reset(const engine::Vector2& min, const engine::Vector2& max, float cellSize);
    // Blocks every cell whose centre lies in the rectangle grown by `grow` on each side.
    void Block(const engine::Vector2& min, const engine::Vector2& max, float grow);
    bool IsBlocked(const engine::Vector2& at) const;

    // The route from `from` to `goal`, or (toFarEdge) to any cell at least as far along +z as goal.
    // False when none is open; the route then is empty.
    bool Find(const engine::Vector2& from, const engine::Vector2& goal, bool toFarEdge);
    const std::vector<engine::Vector2>& Path() const { return m_path; }
    // The farthest point of the route within reach that a straight line from `from` gets to without
    // crossing a blocked cell; the route's first point when none.
    engine::Vector2 SteerPoint(const engine::Vector2& from, float reach) const;
    bool ClearLine(const engine::Vector2& a, const engine::Vector2& b) const;

  private:
    int Index(int x, int z) const { return z * m_width + x; }
    bool CellOf(const engine::Vector2& at, int& x, int& z) const;
    engine::Vector2 Centre(int index) const;
    // The nearest open cell to a cell, searched ring by ring; -1 when none within a few cells.
    int NearestOpen(int x, int z) const;

    engine::Vector2 m_min{0};
    float m_cell = 1;
    int m_width = 0, m_depth = 0;
    std::vector<uint8_t> m_blocked;
    std::vector<float> m_cost;
    std::vector<int> m_from;
    std::vector<uint8_t> m_closed;
    std::vector<std::pair<float, int>> m_open;
    std::vector<engine::Vector2> m_path;
};
