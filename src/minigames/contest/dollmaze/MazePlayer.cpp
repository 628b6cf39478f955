/*
 * Walks the character in the direction last given to SetMoveInput, one step a frame in Update.
 * m_fail and m_win are one-way: nothing here clears them, and once either is set, input, shape
 * changes and trigger contacts are ignored. A person caught by a doll goes through Fail to the
 * controller. Entering the finish sets m_win, and from then on Update leaves the joystick aside
 * and runs FinishWalk, which reports success at the end point.
 */
#include "minigames/contest/dollmaze/MazePlayer.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/dollmaze/DollMazeLevel.h"
#include "minigames/contest/dollmaze/DollMazeMiniGame.h"
#include "minigames/contest/dollmaze/MazeDoll.h"

ENGINE_REGISTER_TYPE(MazePlayer, void, "MazePlayer") {
    type.Field("Ani", &MazePlayer::Ani);
    type.Field("CharacterController", &MazePlayer::CharacterController);
    type.Field("Smoke", &MazePlayer::Smoke);
    type.Field("Plante", &MazePlayer::Plante);
    type.Field("PlayerModel", &MazePlayer::PlayerModel);
    type.Field("Speed", &MazePlayer::Speed, engine::FieldRange::Between(0, 1000, "a speed"));
    type.Field("FinishSpeed", &MazePlayer::FinishSpeed, engine::FieldRange::Between(0, 1000, "a speed"));
    type.Field("RotateSpeed", &MazePlayer::RotateSpeed, engine::FieldRange::Between(0, 1000, "a rate"));
    type.Field("IsPlante", &MazePlayer::IsPlante);
    type.Field("CameraOffset", &MazePlayer::CameraOffset);
    type.Operation("SetPlante", &MazePlayer::SetPlante);
    type.Operation("SetPeople", &MazePlayer::SetPeople);
    type.Operation("Fail", &MazePlayer::Fail);
    type.Operation("Win", &MazePlayer::Win);
}

namespace {
// Trigger clears every name listed here before it sets one, so a new movement trigger belongs in
// this list. "Fail" and "Victory" are set directly and clear nothing.
constexpr const char* kMoveTriggers[] = {"Run", "Idle"};
}

void MazePlayer::Awake() {
    // The controller is made before the level, so it is there when the character is created.
    if (auto* game = dynamic_cast<DollMazeMiniGame*>(LevelContext::MiniGame()); game && game->Camera)
        CameraTransform = &game->Camera->GetTransform();
}

DollMazeMiniGame* MazePlayer::Game() const {
    return dynamic_cast<DollMazeMiniGame*>(LevelContext::MiniGame());
}

void MazePlayer::Trigger(const char* name) {
    if (!Ani) return;
    for (const char* other : kMoveTriggers) Ani->ResetTrigger(other);
    Ani->SetTrigger(name);
}

void MazePlayer::SetMoveInput(const engine::Vector2& input) {
    if (m_fail || m_win) return;
    if (input.x != 0 || input.y != 0) {
        // Screen y becomes world z, and the drag's length is dropped: (30, 40) gives (0.6, 0,
        // 0.8), so Speed alone sets the pace. The test above keeps a zero vector out of the
        // normalising.
        m_dir = engine::Vec3::Normalized(engine::Vector3(input.x, 0, input.y));
        // Moving turns a plant back into a person at once.
        if (IsPlante) {
            SetPeople();
            Trigger("Run");
        }
        if (!m_run) {
            m_run = true;
            Trigger("Run");
        }
        return;
    }
    m_dir = engine::Vector3(0);
    // "Idle" is set on the change from running to standing, so repeated zero input does not set it
    // again.
    if (m_run) {
        m_run = false;
        Trigger("Idle");
    }
}

void MazePlayer::SetPlante() {
    if (m_fail || m_win) return;
    if (Smoke) {
        Smoke->GetGameObject().SetActive(true);
        Smoke->Play();
    }
    if (Plante) Plante->SetActive(true);
    if (PlayerModel) PlayerModel->SetActive(false);
    IsPlante = true;
    LevelContext::Vibrate();
}

void MazePlayer::SetPeople() {
    if (m_fail || m_win) return;
    if (Smoke) Smoke->GetGameObject().SetActive(false);
    if (Plante) Plante->SetActive(false);
    if (PlayerModel) PlayerModel->SetActive(true);
    IsPlante = false;
    LevelContext::Vibrate();
}

void MazePlayer::TurnTowards(const engine::Vector3& direction, float dt) {
    engine::Vector3 flat(direction.x, 0, direction.z);
    // A direction without a horizontal part has no heading to turn to. The dot product is a
    // squared length, so the limit stands for a length of 1e-6.
    if (glm::dot(flat, flat) < 1e-12f) return;
    engine::Transform& t = GetTransform();
    engine::Quaternion goal = engine::Quat::LookRotation(engine::Vec3::Normalized(flat));
    // The blend starts from the current rotation each frame, so the turn slows as it nears the
    // goal: a RotateSpeed of 10 and a frame of 0.02 s cover about a fifth of what is left.
    t.SetRotation(engine::Quat::Lerp(t.Rotation(), goal, RotateSpeed * dt));
}

void MazePlayer::FinishWalk(float dt) {
    auto* level = dynamic_cast<DollMazeLevel*>(LevelContext::Level());
    if (!level || !level->FinishRunTo) return;
    engine::Transform& t = GetTransform();
    engine::Vector3 at = t.Position();
    engine::Vector3 end = level->FinishRunTo->GetTransform().Position();
    // Taking the character's own height keeps the walk level and lets the distance reach zero even
    // if the end point lies higher or lower.
    end.y = at.y;
    engine::Vector3 left = end - at;
    float distance = glm::length(left);
    if (distance <= 1e-5f) {
        // Every frame from here on; the game flow counts only the first report.
        if (auto* game = Game()) game->Succ();
        return;
    }
    float step = FinishSpeed * dt;
    // The last step lands exactly on the end point instead of overshooting, so the next frame sees
    // the distance as zero and reports. At speed 1 and 0.02 s a frame, 2 units left means moving
    // by a hundredth of the vector; 0.01 left means jumping to the end.
    t.SetPosition(step >= distance ? end : at + left * (step / distance));
    TurnTowards(left, dt);
}

void MazePlayer::Update() {
    float dt = engine::Time::DeltaTime();
    // The camera follows until the finish is entered, then stays where it is while the character
    // walks on.
    if (m_win) {
        FinishWalk(dt);
    } else if (CameraTransform) {
        CameraTransform->SetPosition(GetTransform().Position() + CameraOffset);
    }
    // A plant stands still whatever input it is given.
    if (m_fail || m_win || !m_run || IsPlante) return;
    engine::Vector3 step = m_dir * (Speed * dt);
    if (CharacterController)
        CharacterController->Move(step);
    else
        GetTransform().Translate(step);
    TurnTowards(m_dir, dt);
}

void MazePlayer::OnTriggerEnter(engine::Collider& other) {
    if (m_fail || m_win) return;
    // The trigger volumes sit below the doll in the hierarchy, so the doll is looked up through
    // the parents.
    if (auto* doll = other.GetComponentInParent<MazeDoll>()) {
        if (IsPlante) return;
        // Aim first, because SetAttack makes the rays visible. The target is one unit above the
        // character's origin.
        doll->AimRays(GetTransform().Position() + engine::Vector3(0, 1, 0));
        doll->SetAttack();
        Fail();
        return;
    }
    if (other.GetGameObject().GetName() == "FinishTrigger") {
        m_win = true;
        // FinishWalk steers by the end point's position, so the joystick's direction is no longer
        // needed.
        m_dir = engine::Vector3(0);
        // The walk to the end point is a walk: it keeps running.
        if (!m_run) {
            m_run = true;
            Trigger("Run");
        }
    }
}

void MazePlayer::Fail() {
    m_fail = true;
    m_dir = engine::Vector3(0);
    if (Ani) Ani->SetTrigger("Fail");
    if (auto* game = Game()) game->Fail();
}

void MazePlayer::Win() {
    m_win = true;
    m_dir = engine::Vector3(0);
    if (Ani) Ani->SetTrigger("Victory");
}
