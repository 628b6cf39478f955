/*
 * Switches the overlay's light through animator triggers, clears the overlay for the result and
 * moves the countdown from its world label to the screen. The level calls ShowTimer in its Awake,
 * the light methods as the phases change, and OnResult just before it reports the outcome.
 */
#include "minigames/contest/redlight/UIRedGreenLight.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/common/TimerLong.h"

ENGINE_REGISTER_TYPE(UIRedGreenLight, void, "UIRedGreenLight") {
    type.Field("Guide", &UIRedGreenLight::Guide);
    type.Field("LightParent", &UIRedGreenLight::LightParent);
    type.Field("Warning", &UIRedGreenLight::Warning);
    type.Field("LightAnim", &UIRedGreenLight::LightAnim);
    type.Field("TimerText", &UIRedGreenLight::TimerText);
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
    // Takes the light off the screen at once, without waiting for the Close animation to play.
    LightAnim->GetGameObject().SetActive(false);
}

void UIRedGreenLight::OnResult() {
    CloseLight();
    if (Warning) Warning->GetGameObject().SetActive(false);
    if (Guide) Guide->SetActive(false);
}

void UIRedGreenLight::ShowTimer(TimerLong& timer) {
    // Without a screen text the timer keeps its world label, so the countdown is not lost.
    if (!TimerText) return;
    // The world label is no longer drawn (only the component: the timer may share its object).
    if (timer.TimeText) timer.TimeText->SetEnabled(false);
    // Set before the refresh, so that the refresh already has the screen text to write to.
    timer.ScreenText = TimerText;
    timer.RefreshText();
}
