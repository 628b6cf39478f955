#pragma once
// Plays tic-tac-toe as a person would (--autoplay), from what is on screen: it taps X or O on the
// overlay's buttons, waits for the camera and both pens to come to rest, reads the marks painted
// on the board (XoXBoardView) and, when as many of its marks stand there as of the rival's, taps a
// cell after a moment's thought. The cell: with a chance growing with skill the one that gives the
// best odds against a rival who plays at random, else any free cell; at skill 0 always the one that
// helps the rival most. A tap that does not set its pen moving is made again.

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"
#include "minigames/arcade/xox/XoXPlanner.h"

namespace engine {
class Button;
class Paintable;
}  // namespace engine
class XoXLevel;

class XoXBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds a person takes to read the buttons, or to make up their mind about a cell.
    static constexpr ReactionTimes Thinking{0.4f, 1.2f, 0.f, 0.f, 0.f};
    // The scene must stand still this long before the bot reads the board.
    static constexpr double StillDura = 0.3;
    // Seconds after a tap within which its pen must start moving.
    static constexpr double TapCheckDura = 1.0;

    // The chances of the best and of the worst cell at a skill; the rest goes to a random free cell.
    // Even random cells win seven games in ten (a full board counts as won), so the best cell comes
    // seldom below a careful player's skill of 1.
    static float BestChance(float skill);
    static float WorstChance(float skill);

    explicit XoXBot(const BotSettings& settings) : LevelBot(settings, Thinking) {}
    void Tick(Level& level) override;

  private:
    enum Action { PickMark, PickCell };
    bool Find(Level& level);
    engine::Button* ShownButton(const char* mark) const;
    // Whether the camera and both pens have stood still for StillDura.
    bool SceneAtRest(double now);
    bool ReadBoard(XoXPlanner::Board& board) const;
    int ChooseCell(const XoXPlanner::Board& board);

    const Level* m_level = nullptr;
    XoXLevel* m_xox = nullptr;
    const engine::Paintable* m_board = nullptr;
    bool m_usesX = true;
    bool m_chose = false;
    double m_choseAt = 0;
    engine::Vector3 m_cameraAtChoice{0};
    bool m_atTable = false;
    engine::Vector3 m_seen[3]{};
    double m_stillSince = 0;
    BotCheck m_tap{TapCheckDura, 3};
    engine::Vector3 m_penAtTap{0};
};
