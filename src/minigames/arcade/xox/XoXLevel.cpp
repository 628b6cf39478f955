/*
 * Runs a round as a chain of delayed calls and callbacks from animations and hands. Choosing a
 * mark leads through OnButtonClose, MoveCamera and OnCameraMoveEnd to EnableInput, which opens the
 * board. From then on OnClickBoard and OpponentDraw each start a hand, and that hand's OnDrawEnd
 * either passes the turn or ends the round. m_dict holds a mark from the moment its drawing
 * starts, while m_list, the free cells the rival picks from, is trimmed only when the drawing
 * ends.
 */
#include "minigames/arcade/xox/XoXLevel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/xox/UIXoX.h"
#include "minigames/arcade/xox/XoXHand.h"

namespace {
// Hand speeds divide distances: none may be 0.
constexpr engine::FieldRange Speed = engine::FieldRange::Between(0.01, 1000, "a speed");
}  // namespace

ENGINE_REGISTER_TYPE(XoXLevel::Line, void, "XoXLevel.Line") {
    type.Field("Horizontal", &XoXLevel::Line::Horizontal);
    type.Field("Vertical", &XoXLevel::Line::Vertical);
    type.Field("Slope1", &XoXLevel::Line::Slope1);
    type.Field("Slope2", &XoXLevel::Line::Slope2);
    type.Field("BoxList", &XoXLevel::Line::BoxList);
}

ENGINE_REGISTER_TYPE(XoXLevel, LevelCommon, "XoXLevel") {
    type.Field("UI", &XoXLevel::UI);
    type.Field("ButtonsGroupAnimator", &XoXLevel::ButtonsGroupAnimator);
    type.Field("CameraAnimator", &XoXLevel::CameraAnimator);
    type.Field("EnemyTransform", &XoXLevel::EnemyTransform);
    type.Field("EnemyMoveDist", &XoXLevel::EnemyMoveDist,
               engine::FieldRange::Between(-100, 100, "a distance"));
    type.Field("EnemyMoveDura", &XoXLevel::EnemyMoveDura, engine::FieldRange::Seconds());
    type.Field("PlayerHand", &XoXLevel::PlayerHand);
    type.Field("OpponentHand", &XoXLevel::OpponentHand);
    type.Field("Cells", &XoXLevel::Cells);
    type.Field("HandMoveSpeed", &XoXLevel::HandMoveSpeed, Speed);
    type.Field("HandMoveBackSpeed", &XoXLevel::HandMoveBackSpeed, Speed);
    type.Field("DrawLineOffset", &XoXLevel::DrawLineOffset, engine::FieldRange::Size());
    type.Field("DrawLineSpeed", &XoXLevel::DrawLineSpeed, Speed);
    type.Field("Lines", &XoXLevel::Lines);
    // MoveCamera and OpponentDraw are also called by name through Invoke, so renaming either means
    // changing those strings too.
    type.Operation("OnClickButtonX", &XoXLevel::OnClickButtonX);
    type.Operation("OnClickButtonO", &XoXLevel::OnClickButtonO);
    type.Operation("OnButtonClose", &XoXLevel::OnButtonClose);
    type.Operation("MoveCamera", &XoXLevel::MoveCamera);
    type.Operation("OnCameraMoveEnd", &XoXLevel::OnCameraMoveEnd);
    type.Operation("OnClickBoard", &XoXLevel::OnClickBoard);
    type.Operation("OpponentDraw", &XoXLevel::OpponentDraw);
    type.Operation("OnDrawEnd", &XoXLevel::OnDrawEnd);
}

void XoXLevel::Awake() {
    if (ButtonsGroupAnimator) ButtonsGroupAnimator->SetTrigger("Open");
    // Holds only cells that exist, so the rival can draw on whichever it picks. Cells keeps its
    // empty entries, because taps address it by index.
    m_list.clear();
    for (engine::GameObject* cell : Cells)
        if (cell) m_list.push_back(cell);
}

void XoXLevel::OnClickButtonX() {
    Choose(true);
}

void XoXLevel::OnClickButtonO() {
    Choose(false);
}

void XoXLevel::Choose(bool useX) {
    if (!m_isSelecting) return;
    // Cleared before the animation is reversed: it stops a second choice, and it lets
    // OnButtonClose act when the closing event comes.
    m_isSelecting = false;
    // The opening plays backwards: the buttons leave, and its first frame's event closes the choice.
    if (ButtonsGroupAnimator) {
        ButtonsGroupAnimator->SetFloat("Speed", -1);
        ButtonsGroupAnimator->SetTrigger("Open");
    }
    if (UI && UI->Guide1) UI->Guide1->SetActive(false);
    LevelContext::PlayStarted();
    if (PlayerHand) PlayerHand->UseX = useX;
    // The rival takes whichever mark the player left.
    if (OpponentHand) OpponentHand->UseX = !useX;
}

void XoXLevel::OnButtonClose() {
    // The opening's first frame sends it too, while the choice is still open.
    if (m_isSelecting) return;
    Invoke("MoveCamera", 0.3f);
}

void XoXLevel::MoveCamera() {
    if (CameraAnimator) CameraAnimator->SetTrigger("Move");
    if (EnemyTransform) {
        engine::Transform& enemy = EnemyTransform->GetTransform();
        // The target is relative to where the rival stands now: from z 5 with a distance of -2 it
        // moves to z 3.
        engine::Tweens::MoveZ(enemy, enemy.Position().z + EnemyMoveDist, EnemyMoveDura);
    }
    if (PlayerHand) PlayerHand->Open();
    if (OpponentHand) OpponentHand->Open();
}

void XoXLevel::OnCameraMoveEnd() {
    StartRoutine(EnableInput());
}

// Waits until the end of the next frame before the hands record their rest positions. Every later
// return goes to the recorded place, so recording it while a hand is still opening would shift
// them all.
engine::Routine XoXLevel::EnableInput() {
    co_await engine::NextFrame();
    co_await engine::WaitEndOfFrame();
    m_canInput = true;
    if (PlayerHand) PlayerHand->OnEnableInput();
    if (OpponentHand) OpponentHand->OnEnableInput();
}

// An index out of range also reads as 0, just like a free cell, so a caller that needs a real cell
// must check the range itself, as OnClickBoard does.
int XoXLevel::Mark(int idx) const {
    if (idx < 0 || size_t(idx) >= Cells.size()) return 0;
    auto it = m_dict.find(Cells[size_t(idx)]);
    return it == m_dict.end() ? 0 : it->second;
}

void XoXLevel::OnClickBoard(int idx) {
    if (!m_canInput || !m_isPlayerTurn || !LevelContext::IsPlaying()) return;
    // The turn passes only in OnDrawEnd, so m_isPlayerTurn is still true while the player's own
    // mark is being drawn. This test is what stops a second tap from placing another mark in that
    // time.
    if (!PlayerHand || PlayerHand->IsDrawing() || (OpponentHand && OpponentHand->IsDrawing())) return;
    if (idx < 0 || size_t(idx) >= Cells.size() || !Cells[size_t(idx)]) return;
    if (Mark(idx) > 0) return;
    engine::GameObject* cell = Cells[size_t(idx)];
    PlayerHand->StartDraw(*cell);
    // Recorded at once, without waiting for the pen, so the cell already counts as taken when
    // OnDrawEnd looks for lines.
    m_dict[cell] = PlayerMark;
    LevelContext::Vibrate();
}

void XoXLevel::OpponentDraw() {
    if (m_list.empty() || !OpponentHand || !LevelContext::IsPlaying()) return;
    // Any free cell, whether it blocks, wins or neither: the rival plays no strategy.
    engine::GameObject* cell = m_list[size_t(LevelContext::Random().Range(0, int(m_list.size())))];
    OpponentHand->StartDraw(*cell);
    m_dict[cell] = OpponentMark;
}

bool XoXLevel::LineHas(const Line& line, int mark) const {
    // Without this test an empty line would pass the loop and count as complete for either side.
    if (line.BoxList.empty()) return false;
    for (const engine::BoxCollider* box : line.BoxList) {
        // A missing collider is treated like an unmarked cell, so its line can never be completed.
        auto it = box ? m_dict.find(&box->GetGameObject()) : m_dict.end();
        if (it == m_dict.end() || it->second != mark) return false;
    }
    return true;
}

// Called by either hand once it is back at rest. Lines are checked before the free list, so a last
// mark that completes a line is struck through and not taken for a plain full board.
void XoXLevel::OnDrawEnd() {
    // A completed line is struck through and decides the level; the board takes no more taps,
    // though the player's turn would otherwise still be open while the stroke is drawn.
    for (int mark : {PlayerMark, OpponentMark}) {
        XoXHand* hand = mark == PlayerMark ? PlayerHand : OpponentHand;
        auto line = std::find_if(Lines.begin(), Lines.end(), [&](const Line& l) { return LineHas(l, mark); });
        if (line == Lines.end() || !hand) continue;
        m_canInput = false;
        hand->DrawLine(*line);
        // Leaves before the turn changes, so no rival move is scheduled during the stroke; the
        // result follows from OnDrawLineEnd.
        return;
    }
    std::erase_if(m_list, [this](engine::GameObject* cell) {
        auto it = m_dict.find(cell);
        return it != m_dict.end() && it->second >= PlayerMark;
    });
    if (m_list.empty()) {
        // A full board without a line counts as the player's.
        Invoke("Succ", 0.5f);
    } else if (!m_isPlayerTurn) {
        // The flag still names the side that has just drawn: false here means the rival has
        // finished.
        m_isPlayerTurn = true;
    } else {
        m_isPlayerTurn = false;
        Invoke("OpponentDraw", 0.3f);
    }
}

void XoXLevel::OnDrawLineEnd(XoXHand& hand) {
    // The hand that drew the stroke identifies the winner.
    Invoke(&hand == PlayerHand ? "Succ" : "Fail", 0.3f);
}
