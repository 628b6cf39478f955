#pragma once
// The hall screen, a permanent child of the screen manager shown by the game screen's back button:
// the settings button and the level buttons (LevelItem) that start a level the player has reached.

#include "engine/core/Component.h"

class MainScreen : public engine::Component {
  public:
    // Cleared whenever the game screen is shown.
    bool NeedClickToStart = false;

    void ClickSetting();
    void OnClickLevel(int lv);
    // The hall's play button: the level the player is on.
    void OnClickPlay();

    // The level list is content; these steps have nothing to do.
    void RefreshLevelList() {}
    void ShowLockLevelToast() {}
    void ToastEnd() {}
};
