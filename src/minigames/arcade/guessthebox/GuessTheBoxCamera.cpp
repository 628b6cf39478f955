/*
 * Passes the animation event fired at the end of the camera's exit up to a GuessTheBoxLevel among
 * its parents; without one the event is dropped.
 */
#include "minigames/arcade/guessthebox/GuessTheBoxCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/arcade/guessthebox/GuessTheBoxLevel.h"

ENGINE_REGISTER_TYPE(GuessTheBoxCamera, void, "GuessTheBoxCamera") {
    type.Operation("OnAnimCameraExit", &GuessTheBoxCamera::OnAnimCameraExit);
}

void GuessTheBoxCamera::OnAnimCameraExit() {
    if (auto* level = GetGameObject().GetComponentInParent<GuessTheBoxLevel>()) level->OnCameraExit();
}
