/*
 * Adds to the shared contestant a marker that is moved after it every frame, and turns its
 * knock-out into the loss of the level.
 */
#include "minigames/arcade/obstaclejump/ObstacleJumpPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"

ENGINE_REGISTER_TYPE(ObstacleJumpPlayer, ObstacleJumpCharacter, "ObstacleJumpPlayer") {
    type.Field("Indicator", &ObstacleJumpPlayer::Indicator);
}

void ObstacleJumpPlayer::Awake() {
    ObstacleJumpCharacter::Awake();
    // Measured once in world space, so the marker keeps its offset even when the body turns.
    if (Indicator) m_IndicatorDelta = Indicator->GetTransform().Position() - GetTransform().Position();
}

void ObstacleJumpPlayer::Update() {
    if (Indicator) Indicator->GetTransform().SetPosition(GetTransform().Position() + m_IndicatorDelta);
}

void ObstacleJumpPlayer::OnDead() {
    ObstacleJumpCharacter::OnDead();
    if (MiniGame) MiniGame->Fail();
}
