/*
 * Carries a contestant through its jumps and its knock-out. Jump starts the height tween and sets
 * m_jumping, which stays set until OnJumpDownEnd is called; the tween's own end does not clear it.
 * A collision with ObstacleLayer runs OnDead, which hands the body over to the ragdoll, and then
 * pushes the limbs. Once m_dead is set, further jumps and hits are ignored.
 */
#include "minigames/arcade/obstaclejump/ObstacleJumpCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"

ENGINE_REGISTER_TYPE(ObstacleJumpCharacter, RagdollPeople, "ObstacleJumpCharacter") {
    type.Field("JumpUpHeight", &ObstacleJumpCharacter::JumpUpHeight, engine::FieldRange::Size());
    type.Field("JumpDura", &ObstacleJumpCharacter::JumpDura, engine::FieldRange::Seconds());
    type.Field("JumpCurve", &ObstacleJumpCharacter::JumpCurve);
    type.Field("HitForce", &ObstacleJumpCharacter::HitForce, engine::FieldRange::Size());
    type.Field("HitUpForce", &ObstacleJumpCharacter::HitUpForce, engine::FieldRange::Size());
    type.Operation("Jump", &ObstacleJumpCharacter::Jump);
    type.Operation("OnJumpUpEnd", &ObstacleJumpCharacter::OnJumpUpEnd);
    type.Operation("OnJumpDownEnd", &ObstacleJumpCharacter::OnJumpDownEnd);
}

engine::Collider* ObstacleJumpCharacter::RootCollider() const {
    return GetGameObject().GetComponent<engine::Collider>();
}

void ObstacleJumpCharacter::Awake() {
    RagdollPeople::Awake();
    // Taken before any jump moves the body, since each jump starts from this place.
    IdlePos = GetTransform().Position();
    // The ragdoll step switched every collider off; the root's own is what the bar hits.
    if (engine::Collider* root = RootCollider()) root->SetEnabled(true);
}

void ObstacleJumpCharacter::Jump() {
    if (m_dead || m_jumping) return;
    m_jumping = true;
    if (Anim) Anim->SetTrigger("Jump");
    m_jt = engine::Time::GetTime();
    engine::Transform& t = GetTransform();
    // A tween left over from the last jump would pull against the new one, and starting from
    // IdlePos keeps leftover height from carrying over between jumps.
    engine::Tweens::Kill(t);
    t.SetPosition(IdlePos);
    engine::Tweens::LocalMoveY(t, JumpUpHeight, JumpDura).SetEase(JumpCurve);
    LevelContext::Vibrate();
}

void ObstacleJumpCharacter::OnJumpUpEnd() {
    if (Anim) Anim->SetTrigger("Down");
}

void ObstacleJumpCharacter::OnJumpDownEnd() {
    if (Anim) Anim->SetTrigger("Idle");
    // Until this runs, calls to Jump do nothing.
    m_jumping = false;
}

void ObstacleJumpCharacter::OnCollisionEnter(const engine::Collision& collision) {
    if (m_dead || !collision.gameObject || collision.gameObject->GetLayer() != ObstacleLayer) return;
    // The call is virtual, so a derived contestant's own reaction runs too. It comes before the
    // kick, so that the impulse reaches the limbs after EnableRagdoll.
    OnDead();
    // Without a normal there is no direction to push in: the knock-out stands, but the limbs get
    // no impulse, not even the upward part.
    if (collision.normal == engine::Vector3(0)) return;
    // The normal points from the bar towards this body: the limbs fly the way the bar swept.
    engine::Vector3 kick = collision.normal * HitForce + engine::Vector3(0, HitUpForce, 0);
    // The root's own body is left out, as OnDead has made it kinematic. A normal of (1, 0, 0) with
    // HitForce 10 and HitUpForce 5 gives each limb (10, 5, 0).
    for (engine::Rigidbody* body : m_rigs)
        if (&body->GetGameObject() != &GetGameObject()) body->AddForce(kick, engine::ForceMode::Impulse);
}

void ObstacleJumpCharacter::OnDead() {
    m_dead = true;
    LevelContext::PlaySound("ObstacleJump_Hit");
    // A body hit in the air stays where it was hit: the jump no longer carries its limbs upwards.
    engine::Tweens::Kill(GetTransform());
    EnableRagdoll();
    // Done after EnableRagdoll, so the root's collider ends up off whatever that call did to it,
    // and only the limbs' colliders can still matter.
    if (engine::Collider* root = RootCollider()) root->SetEnabled(false);
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
}
