/*
 * Sways a team member by chaining short straight legs: NextMove picks a target and a duration,
 * Update walks there and asks for the next leg. m_move gates this, so each method that ends the
 * pull clears it first and the sway no longer competes with tweens or physics for the position.
 */
#include "minigames/contest/tugofwar/TugOfWarPeople.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/TextLabel3D.h"

ENGINE_REGISTER_TYPE(TugOfWarPeople, RagdollPeople, "TugOfWarPeople") {
    type.Field("MinPlaySpeed", &TugOfWarPeople::MinPlaySpeed, engine::FieldRange::Between(0, 100));
    type.Field("MaxPlaySpeed", &TugOfWarPeople::MaxPlaySpeed, engine::FieldRange::Between(0, 100));
    type.Operation("OnStartPlay", &TugOfWarPeople::OnStartPlay);
    type.Operation("NextMove", &TugOfWarPeople::NextMove);
    type.Operation("Idle", &TugOfWarPeople::Idle);
    type.Operation("FallDown", &TugOfWarPeople::FallDown);
}

void TugOfWarPeople::Awake() {
    RagdollPeople::Awake();
    if (Anim) Anim->SetTrigger("TriggerToSpeed");
    m_initPos = GetTransform().LocalPosition();
}

// Each member draws its own animation speed, so the team does not pull in lockstep.
void TugOfWarPeople::OnStartPlay() {
    m_start = true;
    if (Anim) Anim->SetTrigger("Loop");
    PlaySpeed = LevelContext::Random().Range(MinPlaySpeed, MaxPlaySpeed);
    if (Anim) Anim->SetFloat("PlaySpeed", PlaySpeed);
    m_move = true;
    NextMove();
}

void TugOfWarPeople::NextMove() {
    engine::RandomGenerator& random = LevelContext::Random();
    m_lastTime = engine::Time::GetTime();
    m_moveDura = random.Range(0.9f, 1.5f);
    m_lastX = GetTransform().LocalPosition().x;
    // The target is drawn around the initial position, not the current one, so the legs cannot add
    // up to a drift beyond 1.2 either way.
    m_tarX = m_initPos.x + random.Range(-1.2f, 1.2f);
}

void TugOfWarPeople::Update() {
    if (!m_move) return;
    double elapsed = engine::Time::GetTime() - m_lastTime;
    engine::Vector3 at = GetTransform().LocalPosition();
    // Halfway through a 1.2 s leg from 0 to 0.6 this gives 0.3. The clamp makes a late frame end
    // exactly on the target, where the next leg begins.
    at.x = m_lastX + (m_tarX - m_lastX) * std::clamp(float(elapsed / m_moveDura), 0.f, 1.f);
    GetTransform().SetLocalPosition(at);
    if (elapsed > m_moveDura) NextMove();
}

void TugOfWarPeople::Idle() {
    m_move = false;
    if (Anim) Anim->SetTrigger("TriggerToSpeed");
}

void TugOfWarPeople::FallDown() {
    m_move = false;
    if (Anim) Anim->SetTrigger("FallDown");
}

void TugOfWarPeople::LetGo() {
    m_move = false;
    for (TextLabel3D* label : GetGameObject().GetComponentsInChildren<TextLabel3D>())
        label->SetEnabled(false);
}

void TugOfWarPeople::Fall(const engine::Vector3& dir) {
    m_move = false;
    EnableRagdoll();
    for (engine::Rigidbody* body : m_rigs) body->SetVelocity(dir);
}
