/*
 * Starts two tweens at once on the same transform: one carries the position, the other is a
 * sequence of two turns of half the time each, so both finish after MoveDura. The caller hears of
 * the landing through the callback, which hangs on the position tween alone.
 */
#include "minigames/arcade/hopscotch/HopScotchPeople.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"

ENGINE_REGISTER_TYPE(HopScotchPeople, void, "HopScotchPeople") {
    type.Field("Anim", &HopScotchPeople::Anim);
    type.Field("MoveDura", &HopScotchPeople::MoveDura, engine::FieldRange::Seconds());
    type.Operation("Fall", &HopScotchPeople::Fall);
}

void HopScotchPeople::MoveTo(const engine::Vector3& pos, std::function<void()> callback, bool back) {
    engine::Transform& tr = GetTransform();
    engine::Vector3 from = tr.Position();
    engine::Vector3 to(pos.x, from.y, pos.z);
    if (Anim) Anim->SetTrigger("Hop");

    // Read before any turn starts, so the second half has the old rotation to return to.
    engine::Quaternion before = tr.Rotation();
    engine::Vector3 flat = to - from;
    // The yaw is measured from world +z: a hop along +x gives 90 degrees, one along -z gives 180.
    flat.y = 0;
    // A hop straight up keeps the heading it has.
    float yaw = glm::length(flat) > 1e-4f ? std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg
                                          : tr.EulerAngles().y;
    float half = MoveDura * 0.5f;
    engine::Tweens::Move(tr, to, MoveDura).SetEase(engine::Ease::Linear).OnComplete(std::move(callback));
    auto turnBack = back ? engine::Tweens::Rotate(tr, engine::Vector3(0, 180, 0), half)
                         : engine::Tweens::Rotate(tr, before, half);
    engine::Tweens::NewSequence(&GetGameObject())
        .Append(engine::Tweens::Rotate(tr, engine::Vector3(0, yaw, 0), half).SetEase(engine::Ease::Linear))
        .Append(turnBack.SetEase(engine::Ease::Linear));
    // Felt at the start of the hop, not on landing, since the tweens have only been started here.
    LevelContext::Vibrate();
}

void HopScotchPeople::Fall() {
    if (Anim) Anim->SetTrigger("Fall");
}
