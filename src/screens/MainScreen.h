#pragma once
// The hall screen, a permanent child of the screen manager shown by the game screen's home button:
// the levels played so far as LevelItems, twelve to a page (passed, the one the player is on, and
// the next ones still locked), so that a favourite mini-game can be played again; the play button
// that goes on with the player's level, and the settings button.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LevelItem;

class MainScreen : public engine::Component {
  public:
    static constexpr int PageSize = 12;

    // Cleared whenever the game screen is shown.
    bool NeedClickToStart = false;
    // Where the level buttons go, and the template each one is made from.
    engine::GameObject* LevelList = nullptr;
    std::string LevelItemTemplate = "UI/LevelItem";
    engine::GameObject* BtnPrevPage = nullptr;
    engine::GameObject* BtnNextPage = nullptr;

    void OnEnable() override;

    void ClickSetting();
    void OnClickLevel(int lv);
    // The hall's play button: the level the player is on.
    void OnClickPlay();
    void OnClickPrevPage();
    void OnClickNextPage();

    // Shows the page of levels that holds the player's level.
    void RefreshLevelList();
    void ShowLockLevelToast() {}
    void ToastEnd() {}

    int FirstShownLevel() const { return m_firstLevel; }
    const std::vector<LevelItem*>& Items() const { return m_items; }

  private:
    void ShowPage(int firstLevel);
    std::vector<LevelItem*> m_items;
    int m_firstLevel = 1;
};
