#include "screens/MainScreen.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "screens/UIManager.h"

void MainScreen::ClickSetting() {
    if (UIManager::Instance) UIManager::Instance->ShowSettingScreen();
}

void MainScreen::OnClickLevel(int lv) {
    // Levels beyond the player's reach stay locked.
    if (lv > GGame::Game::User().LevelNum() || !GamePlay::Instance) return;
    GamePlay::Instance->Play(lv);
}

void MainScreen::OnClickPlay() {
    if (GamePlay::Instance) GamePlay::Instance->Play();
}

ENGINE_REGISTER_TYPE(MainScreen, void, "MainScreen") {
    type.Field("NeedClickToStart", &MainScreen::NeedClickToStart);
    type.Operation("ClickSetting", &MainScreen::ClickSetting);
    type.Operation("OnClickLevel", &MainScreen::OnClickLevel);
    type.Operation("OnClickPlay", &MainScreen::OnClickPlay);
}
