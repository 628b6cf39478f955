#pragma once
// How a person who knows that the rival plays at random picks a cell: the chance that the game ends
// well for the player (a line of theirs, or a full board without the rival's line) after each free
// cell, with the rival's answers equally likely and the player going on in the same spirit. Best
// takes the cell with the highest chance, Worst the one that helps the rival most. Cells are 0-8
// row by row, marks 0 free, 1 the player's, 2 the rival's. Allocates nothing.

#include <array>

class XoXPlanner {
  public:
    using Board = std::array<int, 9>;
    static constexpr int Free = 0, Mine = 1, Theirs = 2;

    // -1 when the board has no free cell.
    static int Best(const Board& board);
    static int Worst(const Board& board);
    // The chance of a good end when the player moves next and keeps playing Best (or Worst).
    static float Chance(const Board& board, bool best);
    // 1 or 2 when that side has a line, else 0.
    static int Winner(const Board& board);

  private:
    static int Pick(const Board& board, bool best);
};
