/*
 * Gathers the contestants and ties them to the controller once, in Awake; after that it answers
 * for the obstacle alone, giving its transform and setting its speed. The lists are not refreshed,
 * so a contestant knocked out stays in them and has to be told apart by IsDead.
 */
#include "minigames/arcade/obstaclejump/ObstacleJumpLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpAI.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpPlayer.h"

ENGINE_REGISTER_TYPE(ObstacleJumpLevel, Level, "ObstacleJumpLevel") {
    type.Field("Player", &ObstacleJumpLevel::Player);
    type.Field("ObstacleAnim", &ObstacleJumpLevel::ObstacleAnim);
}

void ObstacleJumpLevel::Awake() {
    if (ObstacleAnim) ObstacleAnim->SetEnabled(true);
    m_characters = GetGameObject().GetComponentsInChildren<ObstacleJumpCharacter>(true);
    m_ais = GetGameObject().GetComponentsInChildren<ObstacleJumpAI>(true);
    // The controller is made before the level, so it is already in the scene.
    ObstacleJumpMiniGame* game = GetEngine().FindObjectOfType<ObstacleJumpMiniGame>();
    // With no controller in the scene each contestant gets null here, which ObstacleJumpPlayer
    // tests for before it reports a loss.
    for (ObstacleJumpCharacter* c : m_characters) c->MiniGame = game;
}

const engine::Transform* ObstacleJumpLevel::ObstacleTransform() const {
    return ObstacleAnim ? &ObstacleAnim->GetTransform() : nullptr;
}

void ObstacleJumpLevel::SetObstacleSpeed(float speed) {
    if (ObstacleAnim) ObstacleAnim->SetFloat("Speed", speed);
}
