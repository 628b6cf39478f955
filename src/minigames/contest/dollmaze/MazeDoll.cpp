/*
 * Starts the doll's sweep and stages its shot: MazePlayer calls AimRays while the rays are still
 * hidden, then SetAttack to show them.
 */
#include "minigames/contest/dollmaze/MazeDoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/LevelContext.h"

ENGINE_REGISTER_TYPE(MazeDoll, void, "MazeDoll") {
    type.Field("IsSeekRight", &MazeDoll::IsSeekRight);
    type.Field("Ani", &MazeDoll::Ani);
    type.Field("RayObjs", &MazeDoll::RayObjs);
    type.Field("Radar", &MazeDoll::Radar);
    type.Operation("SetAttack", &MazeDoll::SetAttack);
}

void MazeDoll::Awake() {
    if (Ani) Ani->Play(IsSeekRight ? "Right" : "Left");
}

void MazeDoll::AimRays(const engine::Vector3& target) {
    for (engine::GameObject* ray : RayObjs) {
        if (!ray) continue;
        engine::Transform& t = ray->GetTransform();
        engine::Vector3 to = target - t.Position();
        float length = glm::length(to);
        // A ray already at the target has no direction, and the division below would blow up.
        if (length < 1e-3f) continue;
        // A ray is one unit long along +z: stretched to reach the point.
        t.SetRotation(engine::Quat::LookRotation(to / length));
        // Thickness in x and y is kept. The length replaces z instead of multiplying it, so aiming
        // again does not compound: a target 3 units away gives z = 3 each time.
        engine::Vector3 scale = t.LocalScale();
        t.SetLocalScale({scale.x, scale.y, length});
    }
}

void MazeDoll::SetAttack() {
    m_attack = true;
    if (Ani) Ani->SetEnabled(false);
    for (engine::GameObject* ray : RayObjs)
        if (ray) ray->SetActive(true);
    if (Radar) Radar->SetActive(false);
    LevelContext::PlaySound("Gun_Shot");
}
