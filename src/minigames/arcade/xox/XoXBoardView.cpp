/*
 * Recognises the mark in a cell by looking for ink at set spots of the painted texture. Cell
 * measures the distance to the nearest other cell, scales its probes by it and asks InkAt around
 * the middle and along eight ways; where ink was found decides the answer. No result is stored, so
 * a call reads the board as it is at that moment.
 */
#include "minigames/arcade/xox/XoXBoardView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/Paintable.h"

namespace {
// One over the square root of two: it gives the corner ways length 1 like the sides, so a radius
// means the same distance on all eight.
constexpr float kDiagonal = 0.70710678f;
// Eight ways out from a cell's middle: the four sides, then the four corners.
constexpr float kWays[8][2] = {{1, 0},
                               {0, 1},
                               {-1, 0},
                               {0, -1},
                               {kDiagonal, kDiagonal},
                               {-kDiagonal, kDiagonal},
                               {-kDiagonal, -kDiagonal},
                               {kDiagonal, -kDiagonal}};
}  // namespace

// Goes from world to surface units and on to texels: 0.5 on a surface 2 wide and 512 texels across
// is texel 128. Ink differs from the paper by more than 0.45 summed over red, green and blue, so
// on white paper a grey of 0.8 counts (0.6) and one of 0.9 does not (0.3).
bool XoXBoardView::InkAt(float x, float z) const {
    const engine::Paintable::SurfacePoint p = m_board.ToSurface(engine::Vector3(x, 0, z));
    const engine::Vector2 size = m_board.SurfaceSize();
    if (size.x <= 0 || size.y <= 0) return false;
    const int tx = int(p.position.x / size.x * float(m_board.TextureWidth()));
    const int ty = int(p.position.y / size.y * float(m_board.TextureHeight()));
    const engine::Color c = m_board.GetPixel(tx, ty), paper = m_board.FillColor;
    return std::fabs(c.r - paper.r) + std::fabs(c.g - paper.g) + std::fabs(c.b - paper.b) > 0.45f;
}

XoXBoardView::Seen XoXBoardView::Cell(int idx) const {
    if (idx < 0 || size_t(idx) >= m_cells.size() || !m_cells[size_t(idx)]) return Seen::Empty;
    const engine::Vector3 at = m_cells[size_t(idx)]->GetTransform().Position();
    // The cell's size: the distance to its nearest neighbour.
    float cell = 0;
    for (const engine::GameObject* other : m_cells) {
        if (!other || other == m_cells[size_t(idx)]) continue;
        const engine::Vector3 d = other->GetTransform().Position() - at;
        const float gap = std::sqrt(d.x * d.x + d.z * d.z);
        if (gap > 0 && (cell == 0 || gap < cell)) cell = gap;
    }
    if (cell == 0) return Seen::Empty;

    bool middle = false;
    for (float dx : {-0.04f, 0.f, 0.04f})
        for (float dz : {-0.04f, 0.f, 0.04f}) middle = middle || InkAt(at.x + dx * cell, at.z + dz * cell);
    // Out along each way, anywhere between a fifth and a third of the cell from the middle.
    int sides = 0, corners = 0;
    // The first four entries of kWays must stay the sides, as the index alone tells sides from
    // corners. With cells 2 apart the probes start 0.36 from the middle, and the first ink found
    // settles a way.
    for (int w = 0; w < 8; ++w) {
        bool inked = false;
        for (float r = 0.18f; r <= 0.34f && !inked; r += 0.02f)
            inked = InkAt(at.x + kWays[w][0] * r * cell, at.z + kWays[w][1] * r * cell);
        (w < 4 ? sides : corners) += inked ? 1 : 0;
    }
    if (!middle && sides == 0 && corners == 0) return Seen::Empty;
    // Ink on the sides does not matter for an X, while an O needs all eight ways. A middle with
    // three corners is Unfinished.
    if (middle && corners == 4) return Seen::X;
    if (!middle && sides == 4 && corners == 4) return Seen::O;
    return Seen::Unfinished;
}

std::array<XoXBoardView::Seen, 9> XoXBoardView::All() const {
    std::array<Seen, 9> seen{};
    for (int i = 0; i < 9; ++i) seen[size_t(i)] = Cell(i);
    return seen;
}
