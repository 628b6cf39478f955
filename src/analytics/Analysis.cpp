/*
 * Awake keeps the first instance and runs Init on it alone, which fills list, starts the modules
 * and raises the game's flag last, once every module's Init has returned.
 */
#include "analytics/Analysis.h"

#include "analytics/FBWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Game.h"

Analysis* Analysis::Instance = nullptr;

void Analysis::Awake() {
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
    Init();
}

// Only the registered instance clears the pointer.
void Analysis::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Analysis::Init() {
    list.push_back(std::make_unique<FBWrapper>());
    for (auto& module : list) module->Init();
    GGame::Game::IsAnalysisInited = true;
}

ENGINE_REGISTER_TYPE(Analysis, engine::Component, "Analysis") {}
