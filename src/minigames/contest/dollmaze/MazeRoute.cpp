/*
 * Finds a way across a flat grid with an A* search and picks a point on it to steer at. In the
 * vectors used here, y holds the z coordinate. Reset sizes the grid and clears it, Block marks
 * obstacles, Find fills m_path and SteerPoint reads that path, so the calls belong in this order.
 * The per-cell arrays are sized in Reset and reused by each Find, and the blocked cells stay in
 * place between searches.
 */
#include "minigames/contest/dollmaze/MazeRoute.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

void MazeRoute::Reset(const engine::Vector2& min, const engine::Vector2& max, float cellSize) {
    m_min = min;
    m_cell = std::max(cellSize, 0.01f);
    // Rounding up covers a part cell at the far side, and the lower bound of 1 keeps a grid even
    // for empty or reversed bounds.
    m_width = std::max(1, int(std::ceil((max.x - min.x) / m_cell)));
    m_depth = std::max(1, int(std::ceil((max.y - min.y) / m_cell)));
    size_t cells = size_t(m_width) * size_t(m_depth);
    m_blocked.assign(cells, 0);
    m_cost.assign(cells, 0);
    m_from.assign(cells, -1);
    m_closed.assign(cells, 0);
    m_open.clear();
    m_open.reserve(cells);
    m_path.clear();
    m_path.reserve(cells);
}

bool MazeRoute::CellOf(const engine::Vector2& at, int& x, int& z) const {
    // Both indices are written even when the point is outside the grid; Find relies on this and
    // clamps them.
    x = int(std::floor((at.x - m_min.x) / m_cell));
    z = int(std::floor((at.y - m_min.y) / m_cell));
    return x >= 0 && z >= 0 && x < m_width && z < m_depth;
}

engine::Vector2 MazeRoute::Centre(int index) const {
    int x = index % m_width, z = index / m_width;
    return {m_min.x + (float(x) + 0.5f) * m_cell, m_min.y + (float(z) + 0.5f) * m_cell};
}

void MazeRoute::Block(const engine::Vector2& min, const engine::Vector2& max, float grow) {
    // A cell is blocked when its centre lies in the grown rectangle. With the grid starting at 0,
    // a cell of 0.5, a rectangle from 1 to 2 and grow 0.2, x0 is ceil(1.1) = 2 and x1 is
    // floor(3.9) = 3: centres 1.25 and 1.75 are inside, 0.75 and 2.25 are not.
    int x0 = std::max(0, int(std::ceil((min.x - grow - m_min.x) / m_cell - 0.5f)));
    int x1 = std::min(m_width - 1, int(std::floor((max.x + grow - m_min.x) / m_cell - 0.5f)));
    int z0 = std::max(0, int(std::ceil((min.y - grow - m_min.y) / m_cell - 0.5f)));
    int z1 = std::min(m_depth - 1, int(std::floor((max.y + grow - m_min.y) / m_cell - 0.5f)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) m_blocked[size_t(Index(x, z))] = 1;
}

bool MazeRoute::IsBlocked(const engine::Vector2& at) const {
    int x, z;
    // Everything outside the grid counts as blocked.
    return !CellOf(at, x, z) || m_blocked[size_t(Index(x, z))];
}

int MazeRoute::NearestOpen(int x, int z) const {
    for (int ring = 0; ring <= 6; ++ring)
        for (int dz = -ring; dz <= ring; ++dz)
            for (int dx = -ring; dx <= ring; ++dx) {
                // Visits just the border of the square, as the inside was covered by smaller
                // rings. Within a ring the first open cell in scan order wins, not the closest in
                // a straight line.
                if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
                int cx = x + dx, cz = z + dz;
                if (cx < 0 || cz < 0 || cx >= m_width || cz >= m_depth) continue;
                if (!m_blocked[size_t(Index(cx, cz))]) return Index(cx, cz);
            }
    return -1;
}

bool MazeRoute::Find(const engine::Vector2& from, const engine::Vector2& goal, bool toFarEdge) {
    m_path.clear();
    int sx, sz, gx, gz;
    if (m_width == 0) return false;
    // A point outside the grid is moved to the nearest edge cell by the clamps below.
    CellOf(from, sx, sz);
    CellOf(goal, gx, gz);
    sx = std::clamp(sx, 0, m_width - 1);
    sz = std::clamp(sz, 0, m_depth - 1);
    gx = std::clamp(gx, 0, m_width - 1);
    gz = std::clamp(gz, 0, m_depth - 1);
    // Pressed against a wall, the character stands in a grown cell: it starts from the nearest open one.
    int start = NearestOpen(sx, sz);
    // For the far edge no single cell is the target: any column will do once z is far enough.
    int target = toFarEdge ? -1 : NearestOpen(gx, gz);
    if (start < 0 || (!toFarEdge && target < 0)) return false;
    engine::Vector2 goalAt = toFarEdge ? goal : Centre(target);
    auto estimate = [&](int i) {
        engine::Vector2 c = Centre(i);
        if (toFarEdge) return std::max(0.f, goalAt.y - c.y);
        return glm::length(goalAt - c);
    };
    // With a cell of 0.5 and goal.y at 10, the search ends at the first cell taken whose centre
    // has z of 9.5 or more.
    auto reached = [&](int i) { return toFarEdge ? Centre(i).y >= goalAt.y - m_cell : i == target; };

    // m_from needs no refill: it is written whenever a cell gets a cost, so the walk back meets
    // only entries of this search.
    std::fill(m_cost.begin(), m_cost.end(), std::numeric_limits<float>::infinity());
    std::fill(m_closed.begin(), m_closed.end(), 0);
    m_open.clear();
    // The standard heap keeps the largest element in front; the reversed comparison brings out the
    // smallest estimated total.
    auto later = [](const std::pair<float, int>& a, const std::pair<float, int>& b) {
        return a.first > b.first;
    };
    m_cost[size_t(start)] = 0;
    m_from[size_t(start)] = -1;
    m_open.push_back({estimate(start), start});
    int end = -1;
    while (!m_open.empty()) {
        std::pop_heap(m_open.begin(), m_open.end(), later);
        int at = m_open.back().second;
        m_open.pop_back();
        // A cell is pushed again when a cheaper way to it is found, and its older entries stay in
        // the heap. They are dropped here once the cell is closed.
        if (m_closed[size_t(at)]) continue;
        m_closed[size_t(at)] = 1;
        if (reached(at)) {
            end = at;
            break;
        }
        int x = at % m_width, z = at / m_width;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dz == 0) continue;
                int nx = x + dx, nz = z + dz;
                if (nx < 0 || nz < 0 || nx >= m_width || nz >= m_depth) continue;
                int next = Index(nx, nz);
                if (m_blocked[size_t(next)] || m_closed[size_t(next)]) continue;
                // A diagonal step needs both sides open, or it would cut a wall's corner.
                if (dx != 0 && dz != 0 &&
                    (m_blocked[size_t(Index(x + dx, z))] || m_blocked[size_t(Index(x, z + dz))]))
                    continue;
                float cost = m_cost[size_t(at)] + (dx != 0 && dz != 0 ? 1.41421f : 1.f) * m_cell;
                if (cost >= m_cost[size_t(next)]) continue;
                m_cost[size_t(next)] = cost;
                m_from[size_t(next)] = at;
                m_open.push_back({cost + estimate(next), next});
                std::push_heap(m_open.begin(), m_open.end(), later);
            }
    }
    if (end < 0) return false;
    // The start's -1 ends the walk back. The path begins at the centre of the start cell, which
    // need not be the point passed in.
    for (int i = end; i >= 0; i = m_from[size_t(i)]) m_path.push_back(Centre(i));
    std::reverse(m_path.begin(), m_path.end());
    return true;
}

bool MazeRoute::ClearLine(const engine::Vector2& a, const engine::Vector2& b) const {
    float length = glm::length(b - a);
    int steps = std::max(1, int(std::ceil(length / (0.5f * m_cell))));
    // Samples are at most half a cell apart: 1.1 units with a cell of 0.5 gives 5 steps of 0.22.
    // Point a itself is not tested, so a start inside a grown cell does not fail by itself.
    for (int i = 1; i <= steps; ++i)
        if (IsBlocked(a + (b - a) * (float(i) / float(steps)))) return false;
    return true;
}

engine::Vector2 MazeRoute::SteerPoint(const engine::Vector2& from, float reach) const {
    if (m_path.empty()) return from;
    // The first path point is the fallback when it is out of reach or no point within reach has a
    // clear line.
    engine::Vector2 best = m_path.front();
    for (const engine::Vector2& p : m_path) {
        // Stops at the first point beyond reach, so a later stretch that bends back near the
        // character is not picked.
        if (glm::length(p - from) > reach) break;
        if (ClearLine(from, p)) best = p;
    }
    return best;
}
