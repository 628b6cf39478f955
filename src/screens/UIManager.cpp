#include "screens/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"

UIManager* UIManager::Instance = nullptr;

void UIManager::Awake() {
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
}

void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIManager::ShowSettingScreen() { engine::Log::Info("screens: settings"); }
void UIManager::ShowGameUI() { engine::Log::Info("screens: game"); }
void UIManager::ShowHallUI() { engine::Log::Info("screens: hall"); }
void UIManager::ShowResultUI() { engine::Log::Info("screens: result"); }
void UIManager::ResetGameScreen(int level, float progress, int score) {
    engine::Log::Info("screens: LEVEL {} ({}%, score {})", level, int(progress * 100), score);
}
void UIManager::SetScore(int score) {}
void UIManager::HideLoading() {}
void UIManager::GameScreenOnGameStart() {}
void UIManager::HideGameScreen() {}

void UIManager::ShowCompleteScreen() {
    engine::Log::Info("screens: complete");
    Invoke("CompleteScreenClosed", InterimResultDura);
}

void UIManager::ShowReviveScreen() {
    engine::Log::Info("screens: revive");
    Invoke("ReviveDeclined", InterimResultDura);
}

void UIManager::CompleteScreenClosed() {
    if (GamePlay::Instance) GamePlay::Instance->NextLevel();
}

void UIManager::ReviveDeclined() {
    // Declining a revive moves on as if the level had been passed.
    GGame::Game::User().LevelNum(GGame::Game::User().LevelNum() + 1);
    if (GamePlay::Instance) GamePlay::Instance->NextLevel();
}

ENGINE_REGISTER_TYPE(UIManager, void, "UIManager") {
    type.Field("Top", &UIManager::Top);
    type.Field("Popup", &UIManager::Popup);
    type.Field("InterimResultDura", &UIManager::InterimResultDura);
    type.Operation("CompleteScreenClosed", &UIManager::CompleteScreenClosed);
    type.Operation("ReviveDeclined", &UIManager::ReviveDeclined);
}
