// The maze walls built from the drawn rows: every wall block lies inside exactly one wall box, no
// floor block inside any, and blocks are merged (far fewer boxes than blocks); every level's maze
// leads from the start to the finish.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "DollMazeFixture.h"
#include "engine/render/Renderer.h"

namespace {

// Holds the built walls and the drawn grid against each other, with IsWall as the reference, on
// templates 1 to 3. The first case counts the boxes over each block's centre; the second treats
// the floor blocks as a graph and floods it from the character's block to the finish.
class MazeLayoutTest : public DollMazeFixture {};

TEST_F(MazeLayoutTest, EveryWallBlockIsInOneBoxAndNoFloorBlockInAny) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        StartDifficulty(n);
        const MazeLayout& maze = *Level()->Maze;
        int blocks = 0;
        for (int row = 0; row < int(maze.Rows.size()); ++row)
            for (int column = 0; column < maze.Columns(); ++column) {
                engine::Vector3 c = Cell(column, row);
                int inside = 0;
                for (engine::GameObject* wall : maze.Walls()) {
                    auto* r = wall->GetComponent<engine::Renderer>();
                    engine::Vector3 d = glm::abs(c - wall->GetTransform().Position());
                    // Height is ignored, and the comparison is strict: a block's centre counts
                    // only when it lies inside the box's half size on both x and z. Two
                    // overlapping boxes would give 2 and fail.
                    inside += d.x < 0.5f * r->Size.x && d.z < 0.5f * r->Size.z;
                }
                blocks += maze.IsWall(column, row);
                EXPECT_EQ(inside, maze.IsWall(column, row) ? 1 : 0) << "column " << column << " row " << row;
            }
        // On average a box must cover more than two blocks: 100 blocks allow at most 49 boxes.
        EXPECT_LT(int(maze.Walls().size()) * 2, blocks) << "blocks are merged";
    }
}

TEST_F(MazeLayoutTest, EveryMazeLeadsFromTheStartToTheFinish) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        StartDifficulty(n);
        const MazeLayout& maze = *Level()->Maze;
        // The nearest block by centre, as one index: with 10 columns, row 2 column 3 gives 23, and
        // 23 % 10 and 23 / 10 give them back.
        auto cellOf = [&](const engine::Vector3& p) {
            int best = -1;
            float bestD = 1e9f;
            for (int row = 0; row < int(maze.Rows.size()); ++row)
                for (int column = 0; column < maze.Columns(); ++column) {
                    float d = glm::length(Cell(column, row) - engine::Vector3(p.x, 0, p.z));
                    if (d < bestD) bestD = d, best = row * maze.Columns() + column;
                }
            return best;
        };
        int start = cellOf(At()), finish = cellOf(Level()->FinishMark->GetTransform().Position());
        std::vector<char> seen(maze.Rows.size() * size_t(maze.Columns()), 0);
        std::deque<int> open{start};
        seen[size_t(start)] = 1;
        while (!open.empty()) {
            int at = open.front();
            open.pop_front();
            int column = at % maze.Columns(), row = at / maze.Columns();
            for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int c = column + dc, r = row + dr;
                // The bounds come first, so IsWall is not asked about a block outside the grid.
                if (c < 0 || r < 0 || c >= maze.Columns() || r >= int(maze.Rows.size()) || maze.IsWall(c, r))
                    continue;
                int next = r * maze.Columns() + c;
                if (seen[size_t(next)]) continue;
                // Marked when queued, not when taken out, so that no block enters the queue twice.
                seen[size_t(next)] = 1;
                open.push_back(next);
            }
        }
        EXPECT_TRUE(seen[size_t(finish)]);
        EXPECT_FALSE(maze.IsWall(finish % maze.Columns(), finish / maze.Columns()));
    }
}

}  // namespace
