#pragma once
// What the game flow controller asks of the screens during the level cycle. The screen manager of
// the main scene implements it and registers itself as Instance; without one (a test of the flow on
// its own, a bench) the game flow skips the screens. The screens depend on the game flow, never the
// other way round.

class GameFlowScreens {
  public:
    static GameFlowScreens* Instance;

    virtual void SetScore(int score) = 0;
    virtual void ResetGameScreen(int levelNum, float progress, int score) = 0;
    virtual void ShowHallUI() = 0;
    virtual void ShowGameUI() = 0;
    virtual void ShowCompleteScreen() = 0;
    virtual void ShowReviveScreen() = 0;
    // Opens the settings screen for one frame: its creation applies the stored sound switch.
    virtual void ApplySettings() = 0;
    // After each level load: the game screen's idle overlay comes up, the loading screen goes.
    virtual void OnLevelLoaded() = 0;
    // The level reports that play has begun: the idle overlay goes.
    virtual void OnPlayStarted() = 0;
    virtual void HideGameScreen() = 0;
    // The coin and skin reward scenes cover the screens while they are open.
    virtual void SetScreensVisible(bool visible) = 0;
    // Whether the current level's row offers a skin the player does not own yet.
    virtual bool ShouldOfferSkinReward() = 0;

  protected:
    ~GameFlowScreens() = default;
};
