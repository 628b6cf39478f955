/*
 * Shows one hint at a time: aiming from Awake on, strength after ShowStrength and neither after
 * OnResult. Each method sets both objects outright, so the outcome does not depend on what was
 * showing before; a hint that is not set is skipped.
 */
#include "minigames/contest/ddakji/UIDdakji.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIDdakji, void, "UIDdakji") {
    type.Field("AimHint", &UIDdakji::AimHint);
    type.Field("StrengthHint", &UIDdakji::StrengthHint);
    type.Operation("ShowStrength", &UIDdakji::ShowStrength);
    type.Operation("OnResult", &UIDdakji::OnResult);
}

void UIDdakji::Awake() {
    if (AimHint) AimHint->SetActive(true);
    if (StrengthHint) StrengthHint->SetActive(false);
}

void UIDdakji::ShowStrength() {
    if (AimHint) AimHint->SetActive(false);
    if (StrengthHint) StrengthHint->SetActive(true);
}

void UIDdakji::OnResult() {
    if (AimHint) AimHint->SetActive(false);
    if (StrengthHint) StrengthHint->SetActive(false);
}
