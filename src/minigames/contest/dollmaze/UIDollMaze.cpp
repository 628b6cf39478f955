/*
 * Moves the tutorial in and out through two opposing animator triggers, each method clearing the
 * other's trigger before setting its own.
 */
#include "minigames/contest/dollmaze/UIDollMaze.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIDollMaze, void, "UIDollMaze") {
    type.Field("TutorialAni", &UIDollMaze::TutorialAni);
    type.Operation("ShowTutorial", &UIDollMaze::ShowTutorial);
    type.Operation("HideTutorial", &UIDollMaze::HideTutorial);
}

void UIDollMaze::HideTutorial() {
    if (!TutorialAni || !TutorialAni->GetGameObject().ActiveSelf()) return;
    // An "Enter" that no transition has used up yet could otherwise bring the hand back after the
    // exit.
    TutorialAni->ResetTrigger("Enter");
    TutorialAni->SetTrigger("Exit");
}

void UIDollMaze::ShowTutorial() {
    if (!TutorialAni) return;
    if (!TutorialAni->GetGameObject().ActiveSelf()) TutorialAni->GetGameObject().SetActive(true);
    TutorialAni->ResetTrigger("Exit");
    TutorialAni->SetTrigger("Enter");
}
