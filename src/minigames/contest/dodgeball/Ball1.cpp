/*
 * Flies the ball by moving its transform: Shoot stores a unit direction, a speed and a length, and
 * Update advances until the length is used up. Touching the player ends the flight earlier. Both
 * endings set IsFinish, which stops Update, so m_hited is what tells a hit from a miss.
 */
#include "minigames/contest/dodgeball/Ball1.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/dodgeball/DodgeBallMiniGame.h"

ENGINE_REGISTER_TYPE(Ball1, void, "Ball1") {}

void Ball1::Awake() {
    Rig = GetComponent<engine::Rigidbody>();
    Col = GetComponent<engine::SphereCollider>();
    Ani = GetComponent<engine::Animator>();
    if (engine::Transform* mesh = GetTransform().Find("Ball"))
        ballMeshRenderer = mesh->GetGameObject().GetComponent<engine::Renderer>();
    m_psList = GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

void Ball1::Shoot(const engine::Transform& target, float speed, float maxDist) {
    m_fired = true;
    // The direction is fixed at the moment of the shot; a target that moves afterwards is not
    // followed.
    engine::Vector3 to = target.Position() - GetTransform().Position();
    float length = glm::length(to);
    // A target at the ball's own position gives no direction. The ball then stays in place, but
    // m_moved still grows, so its flight ends as usual.
    m_dir = length < 1e-5f ? engine::Vector3(0) : to / length;
    m_maxDist = maxDist;
    m_moved = 0;
    m_speed = speed;
}

void Ball1::Update() {
    if (!m_fired || IsFinish) return;
    float step = m_speed * engine::Time::DeltaTime();
    m_moved += step;
    GetTransform().Translate(m_dir * step);
    if (m_moved > m_maxDist) {
        IsFinish = true;
        // Past the player and out of play: it does not hang in the air where it stopped.
        GetGameObject().SetActive(false);
    }
}

void Ball1::OnTriggerEnter(engine::Collider& other) {
    // Several body parts may touch the ball; the first contact alone counts, so the hit is
    // reported once.
    if (m_hited || !other.GetGameObject().CompareTag("Player")) return;
    IsFinish = true;
    if (Ani) Ani->SetTrigger("Explode");
    // The effects hang under parents that may be switched off, so it is the parent that is
    // activated. The ball itself stays active, which lets the explosion play.
    for (engine::ParticleSystem* ps : m_psList)
        if (engine::Transform* parent = ps->GetTransform().Parent()) parent->GetGameObject().SetActive(true);
    m_hited = true;
    if (auto* game = dynamic_cast<DodgeBallMiniGame*>(LevelContext::MiniGame())) game->OnHit();
}
