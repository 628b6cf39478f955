/*
 * Works on a heart through its children, found by fixed index, and skips whatever part is absent.
 * RecordBody has to run before Break starts the hurt animation, since Restore puts back exactly
 * the scale and position it is given.
 */
#include "minigames/common/LifeHeart.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace {

engine::Renderer* Plate(engine::GameObject& heart) {
    engine::Transform* plate = LifeHeart::Child(heart, LifeHeart::PlateChild);
    return plate ? plate->GetGameObject().GetComponent<engine::Renderer>() : nullptr;
}

}  // namespace

engine::Transform* LifeHeart::Child(engine::GameObject& heart, size_t index) {
    auto& children = heart.GetTransform().Children();
    return index < children.size() ? children[index] : nullptr;
}

// Without a body child both outputs keep the values the caller gave them.
void LifeHeart::RecordBody(engine::GameObject& heart, engine::Vector3& scale, engine::Vector3& position) {
    if (engine::Transform* body = Child(heart, BodyChild)) {
        scale = body->LocalScale();
        position = body->LocalPosition();
    }
}

void LifeHeart::Restore(engine::GameObject& heart, const engine::Vector3& scale,
                        const engine::Vector3& position) {
    if (engine::Transform* body = Child(heart, BodyChild)) {
        body->SetLocalScale(scale);
        body->SetLocalPosition(position);
    }
    // White at full opacity undoes the darkening that Break applies.
    if (engine::Renderer* plate = Plate(heart)) plate->SetColor(engine::Color(1, 1, 1, 1));
    if (engine::Transform* effect = Child(heart, EffectChild)) effect->GetGameObject().SetActive(false);
}

void LifeHeart::Break(engine::GameObject& heart) {
    if (auto* anim = heart.GetComponentInChildren<engine::Animator>(true)) anim->Play("Heart_Hurt");
    if (engine::Renderer* plate = Plate(heart)) {
        engine::Tweens::Color(*plate, engine::Color(0, 0, 0, 1), 0.3f);
        // The opacity dips to half and is back after 0.15 seconds, while the darkening takes 0.3.
        engine::Tweens::Fade(*plate, 0.5f, 0.05f).OnComplete([plate] {
            engine::Tweens::Fade(*plate, 1.f, 0.1f);
        });
    }
    if (engine::Transform* effect = Child(heart, EffectChild)) effect->GetGameObject().SetActive(true);
}
