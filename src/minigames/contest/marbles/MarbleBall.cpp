/*
 * Runs a thrown marble from release to rest. MarkShoot arms it, ground contact switches on the
 * braking in FixedUpdate, and Update watches for a stop or a fall and ends the run through
 * MoveEnd. Outside the span between m_shoot and m_moveEnd both update methods return at once.
 */
#include "minigames/contest/marbles/MarbleBall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"

ENGINE_REGISTER_TYPE(MarbleBall, void, "MarbleBall") {
    type.Field("Rig", &MarbleBall::Rig);
    type.Field("Collider", &MarbleBall::Collider);
    type.Field("Level", &MarbleBall::Level);
    type.Field("BallParticle", &MarbleBall::BallParticle);
    type.Field("FallOutDepth", &MarbleBall::FallOutDepth, engine::FieldRange::Size());
}

void MarbleBall::Awake() {
    if (!Rig) Rig = GetComponent<engine::Rigidbody>();
    if (!Collider) Collider = GetComponent<engine::Collider>();
    if (!Level) Level = GetComponentInParent<ShootClosestMarbleLevel>();
    if (BallParticle) BallParticle->GetGameObject().SetActive(false);
}

void MarbleBall::MarkShoot(double now) {
    m_shoot = true;
    m_shootTime = now;
    m_shootHeight = GetTransform().Position().y;
}

void MarbleBall::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->GetLayer() != GroundLayer) return;
    // The inactive dust object marks the first touch, so later bounces neither restart it nor
    // repeat the sound.
    if (BallParticle && !BallParticle->GetGameObject().ActiveSelf()) {
        BallParticle->GetGameObject().SetActive(true);
        if (m_shoot && !m_moveEnd) LevelContext::PlaySound("Marble_Land");
    }
    m_isOnGround = true;
}

void MarbleBall::FixedUpdate() {
    if (!m_shoot || m_moveEnd || !m_isOnGround || !Rig || !Level) return;
    Rig->AddForce(engine::Vector3(0, Level->GravityForce, 0), engine::ForceMode::Acceleration);
    engine::Vector3 v = Rig->GetVelocity();
    v.y = std::min(v.y, 0.f);
    // With a step of 0.02 s and BrakeForce 0.2, each step takes off 0.004; the floor of 0 keeps
    // the brake from pushing the marble backwards.
    v.z = std::max(v.z - engine::Time::FixedDeltaTime() * Level->BrakeForce, 0.f);
    Rig->SetVelocity(v);
}

void MarbleBall::Update() {
    if (!m_shoot || m_moveEnd || !Rig) return;
    // Thrown at height 1 with a FallOutDepth of 3, it has fallen out below -2.
    bool fellOut = GetTransform().Position().y < m_shootHeight - FallOutDepth;
    bool stopped = engine::Time::GetTime() - m_shootTime > MinRollDura && Rig->Speed() < StopSpeed;
    if (stopped || fellOut) MoveEnd();
}

void MarbleBall::MoveEnd() {
    Rig->SetKinematic(true);
    // Keeps Update from ending the run again, so the level hears of each marble once.
    m_moveEnd = true;
    if (BallParticle) BallParticle->Stop();
    if (Level) Level->OnBallMoveEnd(*this);
}
