#include "minigames/contest/redlight/UIRedGreenLight.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIRedGreenLight, void, "UIRedGreenLight") {
    type.Field("Guide", &UIRedGreenLight::Guide);
    type.Field("LightParent", &UIRedGreenLight::LightParent);
    type.Field("Warning", &UIRedGreenLight::Warning);
    type.Field("LightAnim", &UIRedGreenLight::LightAnim);
    type.Operation("SetGreen", &UIRedGreenLight::SetGreen);
    type.Operation("SetRed", &UIRedGreenLight::SetRed);
    type.Operation("CloseLight", &UIRedGreenLight::CloseLight);
    type.Operation("OnResult", &UIRedGreenLight::OnResult);
}

void UIRedGreenLight::SetGreen() {
    if (LightAnim) LightAnim->SetTrigger("Green");
}

void UIRedGreenLight::SetRed() {
    if (LightAnim) LightAnim->SetTrigger("Red");
}

void UIRedGreenLight::CloseLight() {
    if (!LightAnim) return;
    LightAnim->SetTrigger("Close");
    LightAnim->GetGameObject().SetActive(false);
}

void UIRedGreenLight::OnResult() {
    CloseLight();
    if (Warning) Warning->GetGameObject().SetActive(false);
    if (Guide) Guide->SetActive(false);
}
