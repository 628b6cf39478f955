/*
 * Runs the round as a chain in which each link waits for the one before. OnStart launches the
 * opponent's throw and a routine that holds the bar back until m_enemyBallMoveEnd is set; OnPress
 * turns the stopped bar into m_playerForce and starts the player's throw. The throw routines only
 * set animator triggers: the marble itself leaves in ShootBall and comes back through
 * OnBallMoveEnd, which lets the player's turn begin or settles the result.
 */
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/marbles/MarbleBall.h"
#include "minigames/contest/marbles/UIShootClosestMarble.h"

using engine::FieldRange;

ENGINE_REGISTER_TYPE(ShootClosestMarbleLevel, LevelCommon, "ShootClosestMarbleLevel") {
    type.Field("UI", &ShootClosestMarbleLevel::UI);
    type.Field("EnemyBall", &ShootClosestMarbleLevel::EnemyBall);
    type.Field("PlayerBall", &ShootClosestMarbleLevel::PlayerBall);
    type.Field("EnemyAni", &ShootClosestMarbleLevel::EnemyAni);
    type.Field("PlayerAni", &ShootClosestMarbleLevel::PlayerAni);
    type.Field("FirstLine", &ShootClosestMarbleLevel::FirstLine);
    type.Field("SecondLine", &ShootClosestMarbleLevel::SecondLine);
    type.Field("ThrownBallParent", &ShootClosestMarbleLevel::ThrownBallParent);
    type.Field("ThrowReadyDura", &ShootClosestMarbleLevel::ThrowReadyDura, FieldRange::Seconds());
    type.Field("PlayerThrowReadyDura", &ShootClosestMarbleLevel::PlayerThrowReadyDura, FieldRange::Seconds());
    type.Field("EnemyShootForce", &ShootClosestMarbleLevel::EnemyShootForce, FieldRange::Between(-100, 100));
    type.Field("PlayerShootForceArray", &ShootClosestMarbleLevel::PlayerShootForceArray,
               FieldRange::Between(-100, 100));
    type.Field("EnemyWaitDura", &ShootClosestMarbleLevel::EnemyWaitDura, FieldRange::Seconds());
    type.Field("BalanceBar", &ShootClosestMarbleLevel::BalanceBar);
    type.Field("StartInputDelay", &ShootClosestMarbleLevel::StartInputDelay, FieldRange::Seconds());
    type.Field("BalanceBarFadeInDura", &ShootClosestMarbleLevel::BalanceBarFadeInDura, FieldRange::Seconds());
    type.Field("BalanceBarFadeOutDura", &ShootClosestMarbleLevel::BalanceBarFadeOutDura,
               FieldRange::Seconds());
    type.Field("BrakeForce", &ShootClosestMarbleLevel::BrakeForce, FieldRange::Between(0, 1000));
    type.Field("GravityForce", &ShootClosestMarbleLevel::GravityForce, FieldRange::Between(-1000, 1000));
    type.Operation("OnPress", &ShootClosestMarbleLevel::OnPress);
}

void ShootClosestMarbleLevel::OnStart() {
    m_startTime = engine::Time::GetTime();
    if (BalanceBar) {
        engine::Transform& bar = BalanceBar->GetTransform();
        // Kept before the bar is shrunk to nothing, since ShowBalanceBar grows it back to this
        // scale.
        m_BalanceBarScale = bar.LocalScale();
        bar.SetLocalScale(engine::Vector3(0));
        BalanceBar->GetGameObject().SetActive(false);
    }
    for (engine::Animator* thrower : {EnemyAni, PlayerAni}) {
        if (!thrower) continue;
        // A trigger still set from before could start a throw ahead of its routine.
        thrower->ResetTrigger("ReadyToThrow");
        thrower->ResetTrigger("Throw");
    }
    // The marbles roll side by side; one resting in the other's way must not stop it.
    if (EnemyBall && PlayerBall && EnemyBall->Collider && PlayerBall->Collider)
        engine::Physics::IgnoreCollision(*EnemyBall->Collider, *PlayerBall->Collider);
    if (PlayerShootForceArray.empty())
        engine::Log::Error(
            "ShootClosestMarbleLevel: PlayerShootForceArray is empty; the player's marble drops");
    StartRoutine(EnemyThrow());
    StartRoutine(ShowBalanceBar());
}

// By default the wind-up starts at 0.1 s and the throw at 0.6 s; the marble flies when the
// animation's release event comes.
engine::Routine ShootClosestMarbleLevel::EnemyThrow() {
    co_await engine::WaitSeconds(EnemyWaitDura);
    if (EnemyAni) EnemyAni->SetTrigger("ReadyToThrow");
    co_await engine::WaitSeconds(ThrowReadyDura);
    if (EnemyAni) EnemyAni->SetTrigger("Throw");
}

engine::Routine ShootClosestMarbleLevel::ShowBalanceBar() {
    // Both conditions must hold. With the default delays, an opponent's marble at rest after 2 s
    // still waits for 3.6 s, so the bar appears at about 3.9 s and takes input at 4.2 s; one at
    // rest after 5 s gives 5.3 s and 5.6 s.
    co_await engine::WaitUntil(
        [this] { return engine::Time::GetTime() - m_startTime > MinOpeningDura && m_enemyBallMoveEnd; });
    co_await engine::WaitSeconds(StartInputDelay);
    // The player's turn: the game screen's get-ready overlay gives way to the bar and its hint.
    LevelContext::PlayStarted();
    if (BalanceBar) {
        BalanceBar->GetGameObject().SetActive(true);
        engine::Tweens::Scale(BalanceBar->GetTransform(), m_BalanceBarScale, BalanceBarFadeInDura);
        BalanceBar->Run();
    }
    co_await engine::WaitSeconds(BalanceBarFadeInDura);
    // Set after the fade-in and nowhere else, so taps during the opening are ignored and OnPress
    // accepts one a round.
    m_canInput = true;
    if (UI && UI->Guide1) UI->Guide1->SetActive(true);
}

void ShootClosestMarbleLevel::OnPress() {
    if (!m_canInput || !LevelContext::IsPlaying()) return;
    if (BalanceBar) {
        // Stopped before Num is read below, so that the arrow no longer moves while the segment is
        // picked.
        BalanceBar->Stop();
        engine::Tweens::Scale(BalanceBar->GetTransform(), engine::Vector3(0), BalanceBarFadeOutDura);
    }
    m_canInput = false;
    if (UI && UI->Guide1) UI->Guide1->SetActive(false);
    if (!PlayerShootForceArray.empty()) {
        int last = int(PlayerShootForceArray.size()) - 1;
        int num = BalanceBar ? BalanceBar->Num() : 0;
        // With 5 entries, segment 7 would use entry 4 and segment -1 entry 0. The choice is stored
        // because ShootBall needs it only later, at the release.
        m_playerForce = PlayerShootForceArray[size_t(std::clamp(num, 0, last))];
    }
    StartRoutine(PlayerThrow());
}

engine::Routine ShootClosestMarbleLevel::PlayerThrow() {
    if (PlayerAni) PlayerAni->SetTrigger("ReadyToThrow");
    co_await engine::WaitSeconds(PlayerThrowReadyDura);
    if (PlayerAni) PlayerAni->SetTrigger("Throw");
}

void ShootClosestMarbleLevel::ShootBall(bool isPlayer) {
    MarbleBall* ball = isPlayer ? PlayerBall : EnemyBall;
    // One throw per marble: a release event that fires again (a replayed clip) changes nothing.
    if (!ball || ball->IsShoot() || !ball->Rig) return;
    // Taken out of the hand, so that the rest of the throw animation no longer carries the marble
    // along.
    ball->GetTransform().SetParent(ThrownBallParent ? &ThrownBallParent->GetTransform() : nullptr, true);
    // Physics must move the body again before it is given its velocity.
    ball->Rig->SetKinematic(false);
    // The shoot forces are set as a velocity, so the marble's mass does not change the launch
    // speed.
    ball->Rig->SetVelocity(isPlayer ? m_playerForce : EnemyShootForce);
    ball->MarkShoot(engine::Time::GetTime());
    LevelContext::PlaySound("Marble_Throw");
}

// A result line moves across the lane to a marble's resting depth and shows its colour.
void ShootClosestMarbleLevel::PlaceLine(engine::GameObject* line, float z, const char* child) {
    if (!line) return;
    engine::Transform& t = line->GetTransform();
    engine::Vector3 p = t.Position();
    // Only z changes, so the line keeps its height and its place across the lane.
    t.SetPosition({p.x, p.y, z});
    if (engine::Transform* c = t.Find(child)) c->GetGameObject().SetActive(true);
}

void ShootClosestMarbleLevel::OnBallMoveEnd(MarbleBall& ball) {
    float z = ball.GetTransform().Position().z;
    if (&ball == EnemyBall) {
        PlaceLine(FirstLine, z, "Red");
        // Ends the wait in ShowBalanceBar; the red line is in place by then.
        m_enemyBallMoveEnd = true;
        return;
    }
    if (&ball != PlayerBall) return;
    // A tie goes to the player.
    float enemyZ = EnemyBall ? EnemyBall->GetTransform().Position().z : z;
    // At 4.2 against 4.2 the player wins, at 4.1 the player loses; without an opposing marble z is
    // compared with itself, which is a win.
    bool won = z >= enemyZ;
    PlaceLine(SecondLine, z, won ? "Green" : "Red");
    Invoke(won ? "Succ" : "Fail", ResultDelay);
}
