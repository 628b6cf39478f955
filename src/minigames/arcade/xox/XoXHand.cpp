/*
 * Moves a hand so that its pen tip, not its own origin, reaches a target on the board. For a mark,
 * StartDraw slides the hand over the cell and fires an animator trigger; the animation's messages
 * then arrive at OnHandAnimEvent, which works the pen and starts the return. For a winning line,
 * DrawLine runs the whole trip as one tween sequence and switches the pen itself. Both end at
 * m_handPos, so OnEnableInput has to record that position before the first mark. Durations are
 * distances divided by speeds kept on the level.
 */
#include "minigames/arcade/xox/XoXHand.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/paint/PaintBrush.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"

ENGINE_REGISTER_TYPE(XoXHand, void, "XoXHand") {
    type.Field("Level", &XoXHand::Level);
    type.Field("HandTransform", &XoXHand::HandTransform);
    type.Field("Painter", &XoXHand::Painter);
    type.Field("Anim", &XoXHand::Anim);
    type.Field("XOffset0", &XoXHand::XOffset0);
    type.Field("XOffset1", &XoXHand::XOffset1);
    type.Field("OOffset0", &XoXHand::OOffset0);
    type.Field("OOffset1", &XoXHand::OOffset1);
    type.Field("UseX", &XoXHand::UseX);
    type.Field("XLineHOffset", &XoXHand::XLineHOffset);
    type.Field("XLineVOffset", &XoXHand::XLineVOffset);
    type.Field("XLineSlop1Offset", &XoXHand::XLineSlop1Offset);
    type.Field("XLineSlop2Offset", &XoXHand::XLineSlop2Offset);
    type.Field("OLineHOffset", &XoXHand::OLineHOffset);
    type.Field("OLineVOffset", &XoXHand::OLineVOffset);
    type.Field("OLineSlop1Offset", &XoXHand::OLineSlop1Offset);
    type.Field("OLineSlop2Offset", &XoXHand::OLineSlop2Offset);
    type.Operation("Open", &XoXHand::Open);
    type.Operation("OnEnableInput", &XoXHand::OnEnableInput);
    type.Operation("OnHandAnimEvent", &XoXHand::OnHandAnimEvent);
}

namespace {
// Height is left out because moves over the board are timed by their x and z travel: from (0, 5,
// 0) to (3, 1, 4) gives 5.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(b.x - a.x, b.z - a.z));
}
}  // namespace

void XoXHand::Awake() {
    // The brush stays off until SetPen turns it on, so moving the hand into place leaves no trace.
    if (Painter) Painter->SetEnabled(false);
    if (HandTransform) m_handPos = HandTransform->GetTransform().Position();
}

void XoXHand::Open() {
    if (Anim) Anim->SetTrigger("Open");
}

void XoXHand::OnEnableInput() {
    // The opening has brought the hand to where it rests between marks.
    if (HandTransform) m_handPos = HandTransform->GetTransform().Position();
}

// Both the animation's messages and the line sequence go through here, so marks and strokes share
// the same sound. Without a Painter it does nothing, the sound included.
void XoXHand::SetPen(bool on) {
    if (!Painter) return;
    Painter->SetEnabled(on);
    if (on) LevelContext::PlaySound("XoX_Pen", 0.6f);
}

void XoXHand::StartDraw(engine::GameObject& cell) {
    if (!HandTransform || !Painter || !Level) return;
    // Stays true until the return move completes. The level refuses taps in the meantime, and
    // OnHandAnimEvent accepts a return message only while it is set.
    m_drawing = true;
    // Chosen before m_isFirstMove is cleared below, so the first mark gets the 0 offset and later
    // ones the 1 offset.
    const engine::Vector3 offset =
        UseX ? (m_isFirstMove ? XOffset0 : XOffset1) : (m_isFirstMove ? OOffset0 : OOffset1);
    const engine::Vector3 tip = Painter->GetTransform().Position();
    const engine::Vector3 at = cell.GetTransform().Position();
    // The hand is shifted by what the tip still lacks, which keeps the gap between hand and pen.
    // With the tip at x 1, the cell at x 3 and the hand at x 0.5, the hand goes to 2.5 plus the
    // offset. Its height changes only by offset.y.
    const engine::Vector3 d(at.x - tip.x, 0, at.z - tip.z);
    engine::Transform& hand = HandTransform->GetTransform();
    // An earlier move would pull the same transform towards another target.
    m_move.Kill();
    m_move =
        engine::Tweens::Move(hand, hand.Position() + d + offset, FlatDistance(tip, at) / Level->HandMoveSpeed)
            .OnComplete([this] {
                if (Anim) Anim->SetTrigger(UseX ? "x" : "o");
            });
    m_isFirstMove = false;
}

void XoXHand::OnHandAnimEvent(int msg) {
    if (msg == 2) {
        SetPen(true);
    } else if (msg == 3) {
        SetPen(false);
    } else if (msg == 1 && m_drawing && HandTransform && Level) {
        engine::Transform& hand = HandTransform->GetTransform();
        // The return is timed over the full 3D distance: 6 units at a back speed of 3 take 2
        // seconds.
        const float dura = glm::length(m_handPos - hand.Position()) / Level->HandMoveBackSpeed;
        m_move.Kill();
        m_move = engine::Tweens::Move(hand, m_handPos, dura).OnComplete([this] {
            // Cleared before the level is told, because OnDrawEnd may start DrawLine on this same
            // hand; a return message during that stroke is then ignored.
            m_drawing = false;
            if (Level) Level->OnDrawEnd();
        });
    }
}

// The first flag set wins, in the order tested here; a line without a direction gets no offset.
engine::Vector3 XoXHand::LineOffset(const XoXLevel::Line& line) const {
    if (line.Horizontal) return UseX ? XLineHOffset : OLineHOffset;
    if (line.Vertical) return UseX ? XLineVOffset : OLineVOffset;
    if (line.Slope1) return UseX ? XLineSlop1Offset : OLineSlop1Offset;
    if (line.Slope2) return UseX ? XLineSlop2Offset : OLineSlop2Offset;
    return engine::Vector3(0);
}

void XoXHand::DrawLine(const XoXLevel::Line& line) {
    if (!HandTransform || !Painter || !Level || line.BoxList.empty() || !line.BoxList.front() ||
        !line.BoxList.back()) {
        // Nothing to strike through: the line still decides the level.
        if (Level) Level->OnDrawLineEnd(*this);
        return;
    }
    const engine::Vector3 p1 = line.BoxList.front()->GetTransform().Position();
    const engine::Vector3 p3 = line.BoxList.back()->GetTransform().Position();
    // Pushes both ends outwards past the cell centres. For a horizontal line with ends at x -2 and
    // 2 and an offset of 0.6, the stroke runs from -2.6 to 2.6. This relies on the order of
    // BoxList: horizontal lines run towards +x, vertical ones towards -z, Slope1 towards +x and
    // -z, Slope2 towards -x and -z. A reversed list would shorten the stroke instead.
    const float e = Level->DrawLineOffset;
    const engine::Vector3 o = LineOffset(line);
    // Ends in x and z, as (x, z) pairs.
    engine::Vector2 start(p1.x, p1.z), end(p3.x, p3.z);
    if (line.Horizontal) {
        start += engine::Vector2(-e, 0), end += engine::Vector2(e, 0);
    } else if (line.Vertical) {
        start += engine::Vector2(0, e), end += engine::Vector2(0, -e);
    } else if (line.Slope1) {
        start += engine::Vector2(-e, e), end += engine::Vector2(e, -e);
    } else if (line.Slope2) {
        start += engine::Vector2(e, e), end += engine::Vector2(-e, -e);
    }
    start += engine::Vector2(o.x, o.z);
    end += engine::Vector2(o.x, o.z);
    // The rival draws from the far end.
    if (this != Level->PlayerHand) std::swap(start, end);

    if (Anim) Anim->SetTrigger("Line");
    engine::Transform& hand = HandTransform->GetTransform();
    const engine::Vector3 tip = Painter->GetTransform().Position();
    const engine::Vector3 from = hand.Position();
    // Gives the hand position that puts the tip at p, whose y holds a world z. The gap between
    // hand and tip is measured once, here, and the hand keeps its height for the whole stroke.
    auto handAt = [&](const engine::Vector2& p) {
        return engine::Vector3(from.x + p.x - tip.x, from.y, from.z + p.y - tip.z);
    };
    m_lineStart = engine::Vector3(start.x, tip.y, start.y);
    m_lineEnd = engine::Vector3(end.x, tip.y, end.y);
    const engine::Vector3 handStart = handAt(start), handEnd = handAt(end);
    // Ends any single move before the sequence takes over the transform. The sequence goes to the
    // start, lowers the pen, draws at constant speed, lifts the pen and returns to rest.
    m_move.Kill();
    engine::Tweens::NewSequence(&GetGameObject())
        .Append(engine::Tweens::Move(hand, handStart, FlatDistance(tip, m_lineStart) / Level->HandMoveSpeed))
        .AppendCallback([this] { SetPen(true); })
        .Append(engine::Tweens::Move(hand, handEnd, glm::length(end - start) / Level->DrawLineSpeed)
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([this] { SetPen(false); })
        .Append(engine::Tweens::Move(hand, m_handPos,
                                     glm::length(m_handPos - handEnd) / Level->HandMoveBackSpeed))
        .OnComplete([this] {
            if (Level) Level->OnDrawLineEnd(*this);
        });
}
