/*
 * Adds the level's outcome to the runner's own: the base class first updates state and animation,
 * then the level found above the player is told of the win or the loss.
 */
#include "minigames/contest/redlight/RedGreenLightPlayer.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"

ENGINE_REGISTER_TYPE(RedGreenLightPlayer, RedGreenLightCharacter, "RedGreenLightPlayer") {
    type.Field("Camera", &RedGreenLightPlayer::Camera);
}

void RedGreenLightPlayer::OnEnterFinish() {
    RedGreenLightCharacter::OnEnterFinish();
    // The camera stays at the line and watches the player run out of the picture.
    if (Camera) Camera->GetTransform().SetParent(GetTransform().Parent(), true);
    if (auto* level = GetComponentInParent<RedGreenLightLevel>()) level->Succ();
}

void RedGreenLightPlayer::OnHit() {
    bool wasFinished = m_finish;
    RedGreenLightCharacter::OnHit();
    // The base class ignores a hit after the finish, and the level must not be failed for it
    // either.
    if (wasFinished) return;
    if (auto* level = GetComponentInParent<RedGreenLightLevel>()) level->Fail(false);
}
