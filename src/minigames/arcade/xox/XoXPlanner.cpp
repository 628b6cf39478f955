#include "minigames/arcade/xox/XoXPlanner.h"

#include <cstddef>

namespace {

constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                              {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
constexpr int kPositions = 19683;  // 3^9

// The chance of a good end from a position with `turn` to move: the player picks the best (or
// worst) cell, the rival any free cell alike. Whose turn it is follows from the marks, so a
// position's value is kept by its base-3 code alone.
class Solver {
  public:
    explicit Solver(bool best) : m_best(best) { m_memo.fill(-1.f); }

    float Value(XoXPlanner::Board& board, int turn) {
        int code = 0;
        for (int cell : board) code = code * 3 + cell;
        float& memo = m_memo[size_t(code)];
        if (memo >= 0) return memo;
        return memo = Compute(board, turn);
    }

  private:
    float Compute(XoXPlanner::Board& board, int turn) {
        int winner = XoXPlanner::Winner(board);
        if (winner != 0) return winner == XoXPlanner::Mine ? 1.f : 0.f;
        const int next = turn == XoXPlanner::Mine ? XoXPlanner::Theirs : XoXPlanner::Mine;
        float sum = 0, pick = m_best ? -1.f : 2.f;
        int free = 0;
        for (int& cell : board) {
            if (cell != XoXPlanner::Free) continue;
            ++free;
            cell = turn;
            float v = Value(board, next);
            cell = XoXPlanner::Free;
            sum += v;
            if (m_best ? v > pick : v < pick) pick = v;
        }
        if (free == 0) return 1.f;  // full without a line: the player's
        return turn == XoXPlanner::Theirs ? sum / float(free) : pick;
    }

    bool m_best;
    std::array<float, kPositions> m_memo;
};

}  // namespace

int XoXPlanner::Winner(const Board& board) {
    for (const auto& line : kLines) {
        int a = board[size_t(line[0])];
        if (a != Free && a == board[size_t(line[1])] && a == board[size_t(line[2])]) return a;
    }
    return 0;
}

float XoXPlanner::Chance(const Board& board, bool best) {
    Board b = board;
    Solver solver(best);
    return solver.Value(b, Mine);
}

int XoXPlanner::Pick(const Board& board, bool best) {
    Board b = board;
    Solver solver(best);
    int choice = -1;
    float pick = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] != Free) continue;
        b[i] = Mine;
        float v = solver.Value(b, Theirs);
        b[i] = Free;
        // Ties go to the first such cell, so that a seeded run repeats.
        if (choice < 0 || (best ? v > pick : v < pick)) {
            choice = int(i);
            pick = v;
        }
    }
    return choice;
}

int XoXPlanner::Best(const Board& board) {
    return Pick(board, true);
}

int XoXPlanner::Worst(const Board& board) {
    return Pick(board, false);
}
