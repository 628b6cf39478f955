/*
 * Drives the overlay's two animators through triggers, with the tutorial's animator kept disabled
 * from creation until it is first shown.
 */
#include "minigames/contest/dodgeball/UIDodgeBall.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIDodgeBall, void, "UIDodgeBall") {
    type.Field("TutorialAni", &UIDodgeBall::TutorialAni);
    type.Field("WarningAni", &UIDodgeBall::WarningAni);
    type.Field("TapToStart", &UIDodgeBall::TapToStart);
    type.Operation("ShowTutorial", &UIDodgeBall::ShowTutorial);
    type.Operation("HideTutorial", &UIDodgeBall::HideTutorial);
}

void UIDodgeBall::Awake() {
    if (TutorialAni) {
        TutorialAni->Play("Tutorial_Enter", 0, 0);
        // The zero-length update applies the state before the animator is switched off.
        TutorialAni->Update(0);
        TutorialAni->SetEnabled(false);
    }
    if (WarningAni) {
        WarningAni->Play("Warn", 0, 1);
        WarningAni->Update(0);
    }
}

void UIDodgeBall::ShowTutorial() {
    if (!TutorialAni) return;
    if (!TutorialAni->IsEnabled()) TutorialAni->SetEnabled(true);
    // An Exit not yet consumed could otherwise hide the tutorial straight after it enters.
    TutorialAni->ResetTrigger("Exit");
    TutorialAni->SetTrigger("Enter");
}

void UIDodgeBall::HideTutorial() {
    // A disabled animator has nothing to hide, and returning here leaves no Exit waiting for the
    // first Enter.
    if (!TutorialAni || !TutorialAni->IsEnabled()) return;
    TutorialAni->ResetTrigger("Enter");
    TutorialAni->SetTrigger("Exit");
}

void UIDodgeBall::Warn() {
    if (WarningAni) WarningAni->SetTrigger("Warn");
}
