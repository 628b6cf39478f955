/*
 * Looks the level up on demand and passes presses on to it. Both start-up hooks and each press
 * call FindLevel, which keeps the first match, so a press that comes before there is a level hides
 * the hint and goes no further.
 */
#include "minigames/arcade/kendama/KendamaMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/kendama/KendamaLevel.h"
#include "minigames/arcade/kendama/UIKendama.h"

ENGINE_REGISTER_TYPE(KendamaMiniGame, MiniGame, "KendamaMiniGame") {
    type.Field("ConfettiFx", &KendamaMiniGame::ConfettiFx);
    type.Field("UI", &KendamaMiniGame::UI);
    type.Operation("OnPress", &KendamaMiniGame::OnPress);
    type.Operation("PlayConfettiFx", &KendamaMiniGame::PlayConfettiFx);
}

void KendamaMiniGame::Awake() {
    FindLevel();
}

void KendamaMiniGame::OnStart() {
    // The game flow makes this controller before the level: by now the level is in the scene.
    FindLevel();
}

void KendamaMiniGame::FindLevel() {
    // The cast gives null for another kind of level; Level then stays unset and the next call
    // tries again.
    if (!Level) Level = dynamic_cast<KendamaLevel*>(LevelContext::Level());
}

void KendamaMiniGame::OnPress() {
    FindLevel();
    if (UI && UI->Guide1) UI->Guide1->SetActive(false);
    if (Level) Level->OnPress();
}

void KendamaMiniGame::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}
