/*
 * Plays in two phases, told apart by m_chose and m_atTable: first the mark, then cell after cell.
 * Each tick notes whether the scene is at rest, waits for the last tap to take, plans a reaction
 * if none is planned, and carries out the one that falls due on a fresh look at the screen.
 * ReadBoard refuses a half-drawn mark, the rival's turn and a finished game, so a cell is planned
 * only when the player is to move. m_usesX, set with the choice, tells it whose marks are whose.
 */
#include "minigames/arcade/xox/XoXBot.h"

#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/xox/XoXBoardView.h"
#include "minigames/arcade/xox/XoXHand.h"
#include "minigames/arcade/xox/XoXLevel.h"

static const LevelBotRegistration s_xoxBot("XoX",
                                           [](const BotSettings& s) { return std::make_unique<XoXBot>(s); });

// The twelfth power keeps the chance tiny until skill is near 1: 0.5 gives about 0.0002, 0.9 about
// 0.28 and 1 gives 1.
float XoXBot::BestChance(float skill) {
    return std::pow(skill, 12.f);
}

float XoXBot::WorstChance(float skill) {
    return skill > 0 ? 0.f : 1.f;
}

bool XoXBot::Find(Level& level) {
    // A level that is not tic-tac-toe is remembered as well, and Tick then leaves at once.
    if (m_level == &level) return m_xox != nullptr;
    m_level = &level;
    m_xox = dynamic_cast<XoXLevel*>(&level);
    m_board = m_xox ? m_xox->GetComponentInChildren<engine::Paintable>() : nullptr;
    return m_xox != nullptr;
}

// The choice button whose label reads mark, while it stands on screen at its full size.
engine::Button* XoXBot::ShownButton(const char* mark) const {
    if (!m_xox->ButtonsGroupAnimator) return nullptr;
    engine::GameObject& group = m_xox->ButtonsGroupAnimator->GetGameObject();
    for (engine::Button* button : group.GetComponentsInChildren<engine::Button>()) {
        const engine::Vector3 scale = button->GetTransform().LossyScale();
        // Skips a button that is hidden by its scale or still growing, so the bot does not tap one
        // a player could not yet read.
        if (scale.x < 0.95f) continue;
        const auto* label = button->GetComponentInChildren<engine::Text>();
        if (label && label->GetText() == mark) return button;
    }
    return nullptr;
}

// Compares the three places with those of the previous call, so it has to run on every tick, ahead
// of the early returns in Tick. Any move restarts the clock: one seen at 5.0 s makes the answer
// false until 5.3 s. A missing camera or pen stands at the origin and so counts as still.
bool XoXBot::SceneAtRest(double now) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 seen[3] = {camera ? camera->GetTransform().Position() : engine::Vector3(0),
                                     m_xox->PlayerHand && m_xox->PlayerHand->Painter
                                         ? m_xox->PlayerHand->Painter->GetTransform().Position()
                                         : engine::Vector3(0),
                                     m_xox->OpponentHand && m_xox->OpponentHand->Painter
                                         ? m_xox->OpponentHand->Painter->GetTransform().Position()
                                         : engine::Vector3(0)};
    bool still = true;
    for (int i = 0; i < 3; ++i) {
        still = still && glm::length(seen[i] - m_seen[i]) < 1e-4f;
        m_seen[i] = seen[i];
    }
    if (!still) m_stillSince = now;
    return now - m_stillSince >= StillDura;
}

// Fills board from the painted marks and returns whether the player is to move. On false the board
// may be only partly filled and must not be used. A full board has nine marks, so the two counts
// differ and no turn is seen; two marks each with no winner is a turn.
bool XoXBot::ReadBoard(XoXPlanner::Board& board) const {
    if (!m_board || m_xox->Cells.size() != 9) return false;
    XoXBoardView view(*m_board, m_xox->Cells);
    const XoXBoardView::Seen mine = m_usesX ? XoXBoardView::Seen::X : XoXBoardView::Seen::O;
    int mineCount = 0, theirCount = 0;
    for (int i = 0; i < 9; ++i) {
        XoXBoardView::Seen seen = view.Cell(i);
        if (seen == XoXBoardView::Seen::Unfinished) return false;
        board[size_t(i)] = seen == XoXBoardView::Seen::Empty ? XoXPlanner::Free
                           : seen == mine                    ? XoXPlanner::Mine
                                                             : XoXPlanner::Theirs;
        (board[size_t(i)] == XoXPlanner::Mine ? mineCount : theirCount) +=
            seen == XoXBoardView::Seen::Empty ? 0 : 1;
    }
    // The player goes first: its turn comes when both sides have as many marks.
    return mineCount == theirCount && XoXPlanner::Winner(board) == 0;
}

int XoXBot::ChooseCell(const XoXPlanner::Board& board) {
    // One roll is split into bands: at skill 0.9 a roll of 0.2 falls below 0.28 and takes the best
    // cell, while 0.5 takes a random free one. With no cell free the random branch gives -1, which
    // Tick checks for.
    const float skill = Settings().skill, roll = Random().Value();
    if (roll < BestChance(skill)) return XoXPlanner::Best(board);
    if (roll < BestChance(skill) + WorstChance(skill)) return XoXPlanner::Worst(board);
    std::vector<int> free;
    for (int i = 0; i < 9; ++i)
        if (board[size_t(i)] == XoXPlanner::Free) free.push_back(i);
    return free.empty() ? -1 : free[size_t(Random().Range(0, int(free.size())))];
}

void XoXBot::Tick(Level& level) {
    if (!Find(level)) return;
    const double now = engine::Time::GetTime();
    const bool atRest = SceneAtRest(now);
    XoXHand* hand = m_xox->PlayerHand;
    const engine::Vector3 pen =
        hand && hand->Painter ? hand->Painter->GetTransform().Position() : engine::Vector3(0);

    // Did the last tap take? Its pen sets off at once when it did.
    if (m_tap.Watching()) {
        // The pen is measured against its place when the tap was made, so a slow start adds up
        // over the ticks until it passes the limit.
        if (glm::length(pen - m_penAtTap) > 1e-3f)
            m_tap.Worked();
        else if (!m_tap.Overdue(now))
            return;
        else if (m_tap.GaveUp())
            m_tap.Reset();  // a pause, then tries again: the game waits for it
        // Else overdue: it looks again and taps again.
    }
    engine::Camera* camera = engine::Camera::Main();
    // The game is at the table once the camera has gone there after the choice.
    if (m_chose && camera && glm::length(camera->GetTransform().Position() - m_cameraAtChoice) > 0.5f)
        m_atTable = true;

    // Planning happens only while no reaction is pending, so the thinking time is not started anew
    // on each tick.
    if (!Reaction().Planned()) {
        // The buttons are looked for only until the game has moved to the table.
        const bool shown = !m_atTable && ShownButton("X") && ShownButton("O");
        // A choice that did not take leaves the buttons standing: choose again.
        if (m_chose && shown && now - m_choseAt > TapCheckDura) m_chose = false;
        if (!m_chose && shown)
            Reaction().Plan(PickMark, now);
        else if (m_atTable && atRest) {
            XoXPlanner::Board board{};
            if (ReadBoard(board)) Reaction().Plan(PickCell, now);
        }
    }
    std::optional<int> action = Reaction().Due(now);
    if (!action) return;
    if (*action == PickMark) {
        // Which mark makes no difference to the game: a person picks either.
        m_usesX = Random().Value() < 0.5f;
        // The button may have gone during the reaction time. Then m_chose stays false, and the
        // choice can be planned again if the buttons come back.
        if (engine::Button* button = ShownButton(m_usesX ? "X" : "O")) {
            Finger(PointerId).TapWidget(*button);
            m_chose = true;
            m_choseAt = now;
            if (camera) m_cameraAtChoice = camera->GetTransform().Position();
        }
        return;
    }
    // The board is read again because the reaction time has passed since the one that led to the
    // plan; if it is no longer the player's turn, the tap is dropped.
    XoXPlanner::Board board{};
    if (!atRest || !camera || !ReadBoard(board)) return;
    const int cell = ChooseCell(board);
    if (cell < 0 || !m_xox->Cells[size_t(cell)]) return;
    // A tap that could not be made is not watched, so the next ticks are free to plan another
    // instead of waiting for a pen that was never sent.
    if (!Finger(PointerId).TapObject(m_xox->Cells[size_t(cell)]->GetTransform(), *camera)) return;
    // This is the pen's place from the start of the tick, before the tap, which the check at the
    // top of later ticks compares with.
    m_penAtTap = pen;
    m_tap.Acted(now);
}
