/*
 * Shows a hammer, moves it over a hole and passes the blow on to that hole. Hit stores the hole
 * and starts the move, whose completion triggers the "Down" animation; DeactivateHammer,
 * registered as an operation, then hides the hammer and calls the hole's OnHit.
 */
#include "minigames/arcade/whacamole/Hammer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/whacamole/DollHole.h"

ENGINE_REGISTER_TYPE(Hammer, void, "Hammer") {
    type.Field("HammerParent", &Hammer::HammerParent);
    type.Field("HammerAnim", &Hammer::HammerAnim);
    type.Field("HammerRenderer", &Hammer::HammerRenderer);
    // Longer than a frame, so that the hammer is seen on its way.
    type.Field("MoveDura", &Hammer::MoveDura, engine::FieldRange::Between(0.02, 5, "seconds"));
    type.Operation("DeactivateHammer", &Hammer::DeactivateHammer);
}

void Hammer::Awake() {
    if (HammerRenderer)
        m_parts = HammerRenderer->GetGameObject().GetComponentsInChildren<engine::Renderer>(true);
    ShowRenderer(false);
}

void Hammer::ShowRenderer(bool show) {
    for (engine::Renderer* part : m_parts) part->SetEnabled(show);
}

void Hammer::Hit(DollHole& dollHole, const engine::Transform& point) {
    LevelContext::Vibrate();
    m_isHiting = true;
    m_DollHole = &dollHole;
    ShowRenderer(true);
    if (HammerAnim) HammerAnim->Play("HammerIdle");
    // Without a parent object there is nothing to move, so the swing starts in place at once.
    if (!HammerParent) {
        if (HammerAnim) HammerAnim->SetTrigger("Down");
        return;
    }
    engine::Tweens::Move(HammerParent->GetTransform(), point.Position(), MoveDura).OnComplete([this] {
        if (HammerAnim) HammerAnim->SetTrigger("Down");
    });
}

void Hammer::DeactivateHammer() {
    m_isHiting = false;
    ShowRenderer(false);
    // The hole is taken and cleared before OnHit runs, so a second call with no new Hit in between
    // strikes nothing.
    DollHole* hole = m_DollHole;
    m_DollHole = nullptr;
    if (hole) hole->OnHit();
}
