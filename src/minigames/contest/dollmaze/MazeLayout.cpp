/*
 * Builds a maze from rows of characters when its object awakes: a floor, a visible box for each
 * merged rectangle of wall, and one collision mesh. Awake measures the widest row before Build,
 * because cell positions, the floor's width and the merging all use that count. For each rectangle
 * AddWall makes the visible box and appends the same box to shared vertex and index lists, which
 * Build hands to the collider once the last wall is in.
 */
#include "minigames/contest/dollmaze/MazeLayout.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_TYPE(MazeLayout, void, "MazeLayout") {
    type.Field("Rows", &MazeLayout::Rows);
    type.Field("CellSize", &MazeLayout::CellSize, engine::FieldRange::Between(0.1, 100, "a size"));
    type.Field("WallHeight", &MazeLayout::WallHeight, engine::FieldRange::Between(0.01, 100, "a size"));
    type.Field("WallColor", &MazeLayout::WallColor);
    type.Field("FloorColor", &MazeLayout::FloorColor);
    type.Field("FloorMargin", &MazeLayout::FloorMargin, engine::FieldRange::Size());
}

void MazeLayout::Awake() {
    m_columns = 0;
    for (const std::string& row : Rows) m_columns = std::max(m_columns, int(row.size()));
    Build();
}

engine::Vector3 MazeLayout::CellCentre(int column, int row) const {
    // With 5 columns and a cell of 1.6, column 0 lies at -3.2 and column 4 at 3.2. With 3 rows,
    // row 0 lies at z = 3.2 and row 2 at 0.
    float x = (float(column) - 0.5f * float(m_columns - 1)) * CellSize;
    float z = float(int(Rows.size()) - 1 - row) * CellSize;
    return {x, 0, z};
}

bool MazeLayout::IsWall(int column, int row) const {
    // Cells outside the drawing are not wall; a column past the right end is caught by the length
    // test below.
    if (row < 0 || row >= int(Rows.size()) || column < 0) return false;
    // Short rows end in floor: a ragged drawing still gives a maze.
    const std::string& line = Rows[size_t(row)];
    return column < int(line.size()) && line[size_t(column)] == '#';
}

void MazeLayout::Build() {
    m_meshVertices.clear();
    m_meshIndices.clear();
    auto& engine = GetEngine();
    int rows = int(Rows.size());
    if (rows == 0 || m_columns == 0) {
        engine::Log::Warn("doll maze: the layout \"{}\" has no rows", GetGameObject().GetName());
        return;
    }
    m_floor = engine.CreateGameObject("Floor", &GetTransform());
    float width = float(m_columns) * CellSize + 2 * FloorMargin;
    float depth = float(rows) * CellSize + 2 * FloorMargin;
    // The floor is 0.1 thick, so lowering it by half of that puts its top at y = 0, where the
    // walls stand. In z it is centred between the first and last rows.
    m_floor->GetTransform().SetLocalPosition({0, -0.05f, 0.5f * float(rows - 1) * CellSize});
    auto* floor = m_floor->AddComponent<engine::Renderer>();
    floor->Shape = engine::Shape::Box;
    floor->Size = {width, 0.1f, depth};
    floor->Color = FloorColor;
    floor->CastShadows = false;

    // Greedy rectangles: the widest run of blocks from each free corner, grown down while the rows
    // below repeat it.
    std::vector<char> used(size_t(rows * m_columns), 0);
    auto taken = [&](int c, int r) { return used[size_t(r * m_columns + c)] != 0; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            if (!IsWall(c, r) || taken(c, r)) continue;
            // For the rows "##", "##", "#." the first corner grows to w = 2, then to h = 2, since
            // the third row does not repeat both blocks. The block left in the third row becomes a
            // box of its own, so five blocks make two boxes.
            int w = 1;
            while (c + w < m_columns && IsWall(c + w, r) && !taken(c + w, r)) ++w;
            int h = 1;
            for (; r + h < rows; ++h) {
                bool full = true;
                // A row below must be wall over the full width and still unused, so no block ends
                // up in two boxes.
                for (int k = 0; k < w && full; ++k) full = IsWall(c + k, r + h) && !taken(c + k, r + h);
                if (!full) break;
            }
            for (int dr = 0; dr < h; ++dr)
                for (int k = 0; k < w; ++k) used[size_t((r + dr) * m_columns + c + k)] = 1;
            AddWall(c, r, w, h);
        }
    }
    // One static mesh for every wall: a box collider each would build its contact faces, a tenth
    // of a millisecond a box, for nothing a character mover needs.
    m_solid = GetGameObject().AddComponent<engine::MeshCollider>();
    // The vertices are in the layout's own space, which fits because the collider sits on the
    // layout's object. The lists are moved out, so they must be complete by now.
    m_solid->Vertices = std::move(m_meshVertices);
    m_solid->Indices = std::move(m_meshIndices);
}

void MazeLayout::AddBoxToMesh(const engine::Vector3& centre, const engine::Vector3& size) {
    // The four sides and the top, wound outwards; nothing reaches the underside.
    int first = int(m_meshVertices.size());
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so corner i +
    // 4 is right above corner i. The quads below rely on this.
    engine::Vector3 h = 0.5f * size;
    for (float y : {-h.y, h.y})
        for (auto [x, z] : {std::pair{-h.x, -h.z}, {h.x, -h.z}, {h.x, h.z}, {-h.x, h.z}})
            m_meshVertices.push_back(centre + engine::Vector3(x, y, z));
    auto quad = [&](int a, int b, int c, int d) {
        // Two triangles share the edge from a to c. Five quads give 30 indices a box, offset by
        // the vertices already in the list.
        for (int i : {a, b, c, a, c, d}) m_meshIndices.push_back(first + i);
    };
    quad(0, 4, 5, 1);
    quad(1, 5, 6, 2);
    quad(2, 6, 7, 3);
    quad(3, 7, 4, 0);
    quad(4, 7, 6, 5);
}

void MazeLayout::AddWall(int column, int row, int width, int height) {
    // Two 32-bit numbers take at most 11 characters each, so the name needs at most 29 bytes with
    // its end mark.
    char name[32];
    std::snprintf(name, sizeof name, "Wall_%d_%d", column, row);
    engine::GameObject* wall = GetEngine().CreateGameObject(name, &GetTransform());
    // The middle of the two corner cells is the middle of the box. Columns 0 to 2 of 5 with a cell
    // of 1.6 have centres from -3.2 to 0, so the box sits at -1.6, is 4.8 wide and spans -4.0 to
    // 0.8.
    engine::Vector3 first = CellCentre(column, row), last = CellCentre(column + width - 1, row + height - 1);
    engine::Vector3 centre = 0.5f * (first + last);
    centre.y = 0.5f * WallHeight;
    wall->GetTransform().SetLocalPosition(centre);
    engine::Vector3 size(float(width) * CellSize, WallHeight, float(height) * CellSize);
    auto* look = wall->AddComponent<engine::Renderer>();
    look->Shape = engine::Shape::Box;
    look->Size = size;
    look->Color = WallColor;
    m_walls.push_back(wall);
    AddBoxToMesh(centre, size);
}
