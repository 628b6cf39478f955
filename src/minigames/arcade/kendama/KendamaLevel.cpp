/*
 * Runs the level from press to result. Each accepted press lets the lowest waiting ball through
 * the pipe door, and the balls report back through the cup and ring callbacks. A catch sets m_succ
 * and the loss of all balls sets m_fail; whichever comes first blocks the other, and the result is
 * announced after a short delay.
 */
#include "minigames/arcade/kendama/KendamaLevel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/kendama/KendamaBall.h"

using engine::FieldRange;

ENGINE_REGISTER_TYPE(KendamaLevel, Level, "KendamaLevel") {
    type.Field("PipeDoor", &KendamaLevel::PipeDoor);
    type.Field("RingAni", &KendamaLevel::RingAni);
    type.Field("KendamaAni", &KendamaLevel::KendamaAni);
    type.Field("RoadHeight", &KendamaLevel::RoadHeight);
    type.Field("BallFinishDura", &KendamaLevel::BallFinishDura, FieldRange::Seconds());
    type.Field("CorrectPosArray", &KendamaLevel::CorrectPosArray);
    type.Operation("OnPress", &KendamaLevel::OnPress);
    type.Operation("Succ", &KendamaLevel::Succ);
    type.Operation("Fail", &KendamaLevel::Fail);
}

void KendamaLevel::Awake() {
    // The level is still being switched on while it wakes: a ball counts unless content switched it
    // off (a template with fewer balls).
    m_balls.clear();
    for (KendamaBall* ball : GetGameObject().GetComponentsInChildren<KendamaBall>(true))
        if (SwitchedOnBelowLevel(ball->GetTransform())) m_balls.push_back(ball);
    // Lowest first, because OnPress releases in list order: balls at heights 3, 1 and 2 go as 1,
    // 2, 3.
    std::stable_sort(m_balls.begin(), m_balls.end(), [](const KendamaBall* a, const KendamaBall* b) {
        return a->GetTransform().Position().y < b->GetTransform().Position().y;
    });
    m_ballsOnRing.reserve(m_balls.size());
    if (RingAni) m_ringSpeed = RingAni->Speed;
}

void KendamaLevel::OnPress() {
    if (m_succ || !LevelContext::IsPlaying()) return;
    // One ball at a time: the press is ignored while a released ball is still above the road, so
    // two quick presses drop one ball.
    for (const KendamaBall* ball : m_balls)
        if (ball->IsLeavePipe && !ball->IsOnRoad) return;
    for (KendamaBall* ball : m_balls) {
        if (ball->IsLeavePipe) continue;
        // Only this ball stops colliding with the door; it still holds the others.
        if (PipeDoor && ball->Collider) engine::Physics::IgnoreCollision(*ball->Collider, *PipeDoor);
        // A ball resting on the door may have gone to sleep: it must feel the door give way.
        if (ball->Rig) ball->Rig->WakeUp();
        ball->IsLeavePipe = true;
        LevelContext::PlayStarted();
        return;
    }
}

void KendamaLevel::Update() {
    if (m_fail || m_succ) return;
    if (!AllDead()) return;
    // Set before the call is scheduled, or every following frame would schedule another Fail.
    m_fail = true;
    Invoke("Fail", 0.5f);
}

// Checks each object's own flag from the ball upwards and stops short of the level, so a ball in a
// switched-off group is left out, whatever the level's own state.
bool KendamaLevel::SwitchedOnBelowLevel(const engine::Transform& tr) const {
    for (const engine::Transform* t = &tr; t && t != &GetTransform(); t = t->Parent())
        if (!t->GetGameObject().ActiveSelf()) return false;
    return true;
}

// True for an empty list as well, so a level without balls fails.
bool KendamaLevel::AllDead() const {
    return std::all_of(m_balls.begin(), m_balls.end(), [](const KendamaBall* b) { return b->Dead; });
}

void KendamaLevel::OnBallEnterCorrectPos(KendamaBall* ball, engine::Transform* correctPos) {
    if (m_succ || m_fail || !ball || !correctPos) return;
    // Only the cup on top catches: the other one lets the ball through.
    for (const engine::GameObject* cup : CorrectPosArray) {
        // The first cup other than the touched one decides. Touched at height 1 with the other at
        // 2, the ball passes through; at equal heights it is caught.
        if (!cup || &cup->GetTransform() == correctPos) continue;
        if (cup->GetTransform().Position().y > correctPos->Position().y) return;
        break;
    }
    m_succ = true;
    if (KendamaAni) KendamaAni->SetEnabled(false);
    // The caught ball is taken off the ring's list here, without waiting for a trigger exit, so it
    // can't keep the ring stopped.
    OnExitRing(ball);

    engine::Transform& tr = ball->GetTransform();
    engine::Tweens::Kill(tr);
    if (ball->Rig) {
        // Motion is cleared while physics still drives the body; once kinematic, it is left to the
        // tweens below.
        ball->Rig->SetVelocity(engine::Vector3(0));
        ball->Rig->SetAngularVelocity(engine::Vector3(0));
        ball->Rig->SetKinematic(true);
    }
    tr.SetParent(correctPos, true);
    // The cup's first child marks the resting pose. The ball now has the same parent, so the
    // child's local position and rotation serve directly as its targets.
    if (const engine::Transform* pose = correctPos->GetChild(0)) {
        engine::Tweens::LocalMove(tr, pose->LocalPosition(), BallFinishDura);
        engine::Tweens::LocalRotate(tr, pose->LocalRotation(), BallFinishDura);
    }
    if (KendamaAni) {
        // The kendama settles at one of two turns, picked by the caught cup: 0 degrees for exactly
        // "CorrectPos", 180 about y for any other name.
        engine::Vector3 turn = correctPos->GetGameObject().GetName() == "CorrectPos"
                                   ? engine::Vector3(0)
                                   : engine::Vector3(0, 180, 0);
        engine::Tweens::LocalRotate(KendamaAni->GetTransform(), turn, BallFinishDura);
    }
    // Leaves 0.4 seconds after the tweens end: with a BallFinishDura of 0.5, Succ runs at 0.9.
    Invoke("Succ", BallFinishDura + 0.4f);
}

void KendamaLevel::OnEnterRing(KendamaBall* ball) {
    // A ball is listed once even if it enters again.
    if (ball && std::find(m_ballsOnRing.begin(), m_ballsOnRing.end(), ball) == m_ballsOnRing.end())
        m_ballsOnRing.push_back(ball);
    UpdateRing();
}

void KendamaLevel::OnExitRing(KendamaBall* ball) {
    std::erase(m_ballsOnRing, ball);
    UpdateRing();
}

// With two balls inside, the ring stays still when the first leaves and regains the speed saved in
// Awake when the second does.
void KendamaLevel::UpdateRing() {
    if (RingAni) RingAni->Speed = m_ballsOnRing.empty() ? m_ringSpeed : 0.f;
}

void KendamaLevel::Succ() {
    LevelContext::GameSuccess();
}

void KendamaLevel::Fail() {
    LevelContext::GameFail();
}
