/*
 * Keeps a runner's state in m_move, m_finish and IsDead, and moves it while m_move is set.
 * Finishing and being shot are both final: each clears m_move, and StartMove and StopMove then
 * return early, so that Run or Idle cannot replace the Win or Fail animation.
 */
#include "minigames/contest/redlight/RedGreenLightCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/redlight/Finish.h"

ENGINE_REGISTER_TYPE(RedGreenLightCharacter, void, "RedGreenLightCharacter") {
    type.Field("Anim", &RedGreenLightCharacter::Anim);
    type.Field("Head", &RedGreenLightCharacter::Head);
    type.Field("MoveSpeed", &RedGreenLightCharacter::MoveSpeed, engine::FieldRange::Size());
    type.Operation("StartMove", &RedGreenLightCharacter::StartMove);
    type.Operation("StopMove", &RedGreenLightCharacter::StopMove);
}

void RedGreenLightCharacter::Update() {
    if (!m_move) return;
    // GetSpeed is virtual, so a computer runner moves at its drawn speed. At speed 5, a frame of
    // 0.02 seconds moves the runner 0.1 along -x.
    GetTransform().Translate(engine::Vector3(-engine::Time::DeltaTime() * GetSpeed(), 0, 0));
}

void RedGreenLightCharacter::StartMove() {
    // A shot runner stays down: nothing may make it run again.
    if (m_finish || IsDead) return;
    if (Anim) Anim->SetTrigger("Run");
    m_move = true;
    LevelContext::Vibrate();
}

void RedGreenLightCharacter::StopMove() {
    if (m_finish || IsDead) return;
    if (Anim) Anim->SetTrigger("Idle");
    m_move = false;
    LevelContext::Vibrate();
}

void RedGreenLightCharacter::OnEnterFinish() {
    if (Anim) Anim->SetTrigger("Win");
    m_move = false;
    m_finish = true;
}

void RedGreenLightCharacter::OnHit() {
    // Past the line a hit has no effect, so a winner never becomes dead as well.
    if (m_finish) return;
    if (Anim) Anim->SetTrigger("Fail");
    m_move = false;
    IsDead = true;
}

void RedGreenLightCharacter::OnTriggerEnter(engine::Collider& other) {
    // The finish counts once, and never for a runner that was shot before it got there.
    if (m_finish || IsDead) return;
    if (other.GetComponent<Finish>()) OnEnterFinish();
}
