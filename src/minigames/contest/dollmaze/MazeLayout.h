#pragma once
// The walls of a doll maze, drawn by its content as rows of characters: '#' is a block of wall, any
// other character floor. Row 0 is the far end of the maze (largest z), the last row the near end at
// z = 0; columns run along +x, centred on the object. On creation it builds the floor and the walls
// under its own object (neighbouring blocks merged into one box each, so that a big maze stays a few
// dozen objects), and one static mesh of all of them that the character collides with.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class MeshCollider;
}

class MazeLayout : public engine::Component {
  public:
    std::vector<std::string> Rows;
    float CellSize = 1.6f;
    float WallHeight = 1;
    engine::Color WallColor = engine::Color::White();
    engine::Color FloorColor = engine::Color::White();
    // Floor beyond the outer blocks, so that the maze does not end in the void.
    float FloorMargin = 4;

    void Awake() override;

    int Columns() const { return m_columns; }
    // The centre of a block on the floor, in the layout's own space.
    engine::Vector3 CellCentre(int column, int row) const;
    bool IsWall(int column, int row) const;
    // The wall boxes built, in the order they were made.
    const std::vector<engine::GameObject*>& Walls() const { return m_walls; }
    engine::GameObject* Floor() const { return m_floor; }

  private:
    void Build();
    void AddWall(int column, int row, int width, int height);
    void AddBoxToMesh(const engine::Vector3& centre, const engine::Vector3& size);

    int m_columns = 0;
    std::vector<engine::GameObject*> m_walls;
    engine::GameObject* m_floor = nullptr;
    engine::MeshCollider* m_solid = nullptr;
    std::vector<engine::Vector3> m_meshVertices;
    std::vector<int> m_meshIndices;
};
