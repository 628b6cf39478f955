/*
 * Turns a touch on the button into a hop. Awake finds the level above and listens for presses;
 * OnPress plays the answer and hands Shape to the level's MoveTo. The level sets m_green to light
 * the button, and LateUpdate repaints it until the button's next accepted press.
 */
#include "minigames/arcade/hopscotch/HopScotchButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "minigames/arcade/hopscotch/HopScotchLevel.h"
#include "minigames/common/SceneTouch.h"

ENGINE_REGISTER_TYPE(HopScotchButton, void, "HopScotchButton") {
    type.Field("Shape", &HopScotchButton::Shape);
    type.Field("Anim", &HopScotchButton::Anim);
    type.Field("GreenColor", &HopScotchButton::GreenColor);
}

void HopScotchButton::Awake() {
    Level = GetComponentInParent<HopScotchLevel>();
    if (engine::Transform* bg = GetTransform().Find("Sprite_BG"))
        m_spriteRenderer = bg->GetGameObject().GetComponent<engine::Renderer>();
    SceneTouch::Get(GetGameObject()).onPointerDown.AddListener(
        [this](const engine::PointerEventData& data) { OnPress(data); });
}

void HopScotchButton::LateUpdate() {
    if (m_green && m_spriteRenderer) m_spriteRenderer->Color = GreenColor;
}

void HopScotchButton::OnPress(const engine::PointerEventData&) {
    // Input is closed while the character hops, so a press then plays no animation either.
    if (!Level || !Level->CanInput()) return;
    m_green = false;
    if (Anim) Anim->SetTrigger(Shape == Level->CurrentShape ? "True" : "False");
    Level->MoveTo(Shape);
}
