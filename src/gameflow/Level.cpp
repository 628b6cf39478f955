/*
 * Copies one character's pose and look onto another, and gives common levels their confetti and
 * their outcome reports, which go on through LevelContext.
 */
#include "gameflow/Level.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameflow/LevelContext.h"
#include "gameflow/MiniGame.h"

void Level::MatchPeople(engine::Transform& des, engine::Transform& old) {
    des.SetLocalPosition(old.LocalPosition());
    des.SetLocalRotation(old.LocalRotation());
    des.SetLocalScale(old.LocalScale());
    for (engine::Renderer* mesh : des.GetGameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        engine::Transform* match = old.Find(mesh->GetGameObject().GetName());
        // A part with no namesake keeps its own colours and active state.
        if (!match) continue;
        if (auto* source = match->GetGameObject().GetComponent<engine::Renderer>()) {
            mesh->Color = source->Color;
            mesh->EmissionColor = source->EmissionColor;
        }
        // Stands outside the renderer check, so a namesake that draws nothing still decides
        // whether the part shows. ActiveSelf is the namesake's own switch: an old character hidden
        // through its parent does not hide the new one's parts.
        mesh->GetGameObject().SetActive(match->GetGameObject().ActiveSelf());
    }
}

void LevelCommon::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

void LevelCommon::Succ() {
    LevelContext::GameSuccess();
}

void LevelCommon::Fail() {
    LevelContext::GameFail();
}

ENGINE_REGISTER_TYPE(Level, void, "Level") {}
ENGINE_REGISTER_TYPE(LevelCommon, Level, "LevelCommon") {
    type.Field("ConfettiFx", &LevelCommon::ConfettiFx);
    type.Operation("Succ", &LevelCommon::Succ);
    type.Operation("Fail", &LevelCommon::Fail);
}
ENGINE_REGISTER_TYPE(MiniGame, void, "MiniGame") {}
