/*
 * Pages through the levels with one fixed set of LevelItem buttons. Enabling the screen picks the
 * page that holds the player's level; ShowPage builds the buttons on first use and afterwards only
 * gives them other numbers, and the two arrow buttons move m_firstLevel by a page. A tap on an
 * item comes back through OnClickLevel, which hands the level to GamePlay. The player's level is
 * read afresh from the user data each time, so no copy here can go stale.
 */
#include "screens/MainScreen.h"

#include <algorithm>

#include "device/AudioManager.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "screens/LevelItem.h"
#include "screens/UIManager.h"

void MainScreen::OnEnable() {
    RefreshLevelList();
}

void MainScreen::RefreshLevelList() {
    int reached = std::max(1, GGame::Game::User().LevelNum());
    // Integer division finds the page start: level 12 gives 11 / 12 * 12 + 1 = 1, level 13 gives
    // 12 / 12 * 12 + 1 = 13. A stored level below 1 counts as 1.
    ShowPage((reached - 1) / PageSize * PageSize + 1);
}

void MainScreen::ShowPage(int firstLevel) {
    if (!LevelList) return;
    // The buttons are made once and kept. A template that fails to load leaves the list empty, so
    // the next call tries again.
    if (m_items.empty()) {
        engine::GameObject* prefab = GetEngine().GetContent().LoadTemplate(LevelItemTemplate);
        if (!prefab) return;
        for (int i = 0; i < PageSize; ++i) {
            engine::GameObject* go = GetEngine().Instantiate(*prefab, &LevelList->GetTransform());
            if (auto* item = go->GetComponent<LevelItem>()) m_items.push_back(item);
        }
    }
    m_firstLevel = std::max(1, firstLevel);
    // Three to a row, from the top left.
    for (size_t i = 0; i < m_items.size(); ++i) {
        LevelItem& item = *m_items[i];
        if (auto* rect = item.GetComponent<engine::RectTransform>()) {
            // Anchored to the parent's top centre, with columns at x -300, 0 and 300 and rows 250
            // apart going down. Item 4 is in the middle column of the second row, at (0, -380).
            rect->AnchorMin = rect->AnchorMax = {0.5f, 1};
            rect->AnchoredPosition = {float(int(i % 3) - 1) * 300.f, -130.f - float(i / 3) * 250.f};
        }
        item.Reset(m_firstLevel + int(i));
    }
    int reached = GGame::Game::User().LevelNum();
    if (BtnPrevPage) BtnPrevPage->SetActive(m_firstLevel > 1);
    // The next page is offered once its first level is reached: from the page starting at 1, that
    // takes level 13.
    if (BtnNextPage) BtnNextPage->SetActive(m_firstLevel + PageSize <= reached);
}

void MainScreen::OnClickPrevPage() {
    AudioManager::PlayButtonSound();
    if (m_firstLevel > 1) ShowPage(m_firstLevel - PageSize);
}

void MainScreen::OnClickNextPage() {
    AudioManager::PlayButtonSound();
    // Never a page of locked levels only.
    if (m_firstLevel + PageSize <= GGame::Game::User().LevelNum()) ShowPage(m_firstLevel + PageSize);
}

void MainScreen::ClickSetting() {
    AudioManager::PlayButtonSound();
    if (UIManager::Instance) UIManager::Instance->ShowSettingScreen();
}

void MainScreen::OnClickLevel(int lv) {
    AudioManager::PlayButtonSound();
    // Levels beyond the player's reach stay locked.
    if (lv > GGame::Game::User().LevelNum() || !GamePlay::Instance) return;
    GamePlay::Instance->Play(lv);
}

void MainScreen::OnClickPlay() {
    AudioManager::PlayButtonSound();
    if (GamePlay::Instance) GamePlay::Instance->Play();
}

ENGINE_REGISTER_TYPE(MainScreen, void, "MainScreen") {
    type.Field("NeedClickToStart", &MainScreen::NeedClickToStart);
    type.Field("LevelList", &MainScreen::LevelList);
    type.Field("LevelItemTemplate", &MainScreen::LevelItemTemplate);
    type.Field("BtnPrevPage", &MainScreen::BtnPrevPage);
    type.Field("BtnNextPage", &MainScreen::BtnNextPage);
    type.Operation("ClickSetting", &MainScreen::ClickSetting);
    type.Operation("OnClickLevel", &MainScreen::OnClickLevel);
    type.Operation("OnClickPlay", &MainScreen::OnClickPlay);
    type.Operation("OnClickPrevPage", &MainScreen::OnClickPrevPage);
    type.Operation("OnClickNextPage", &MainScreen::OnClickNextPage);
    type.Operation("RefreshLevelList", &MainScreen::RefreshLevelList);
}
