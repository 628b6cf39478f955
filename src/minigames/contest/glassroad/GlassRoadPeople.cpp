/*
 * Moves the runner with two tweens side by side: a slide of MoveDura, and a turn out and back of
 * TurnDura each, so both end together at 0.6 s. The done callback hangs on the slide alone.
 */
#include "minigames/contest/glassroad/GlassRoadPeople.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(GlassRoadPeople, RagdollPeople, "GlassRoadPeople") {
    type.Operation("Finish", &GlassRoadPeople::Finish);
}

void GlassRoadPeople::Awake() {
    RagdollPeople::Awake();
    IngnoreAllColliderWithRagdoll();
}

void GlassRoadPeople::MoveTo(const engine::Vector3& target, std::function<void()> done) {
    engine::Transform& tr = GetTransform();
    engine::Vector3 from = tr.Position();
    engine::Vector3 to(target.x, from.y, target.z);
    engine::Tweens::Move(tr, to, MoveDura).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
    if (Anim) Anim->SetTrigger(target.x > from.x ? "RightStep" : "LeftStep");

    // Turn towards the stop and back to the facing it had, half the hop each.
    engine::Quaternion facing = tr.Rotation();
    engine::Vector3 flat = to - from;
    flat.y = 0;
    // A hop without ground distance has no direction to face; the slide and its callback are
    // already under way.
    if (glm::length(flat) < 1e-4f) return;
    // Yaw 0 looks along +z: a hop of 1 in x and 1 in z gives atan2(1, 1), which is 45 degrees.
    float yaw = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
    engine::Tweens::NewSequence(&GetGameObject())
        .Append(
            engine::Tweens::Rotate(tr, engine::Vector3(0, yaw, 0), TurnDura).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Rotate(tr, facing, TurnDura).SetEase(engine::Ease::Linear));
}

void GlassRoadPeople::Finish() {
    if (Anim) Anim->SetTrigger("Cheer");
}
