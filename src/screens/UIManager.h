#pragma once
// The screen manager: a long-lived object of the main scene under which every 2D screen hangs. The
// hall and game screens are permanent children switched on and off; the other screens are created
// from templates under one of two layers, Top (settings, shop) and Popup (end-of-level screens and
// popups), and clearing a layer closes them. The game flow controller asks it for the screens of
// the level cycle; the game screen asks it for the shop and the settings.

#include "engine/core/Component.h"
#include "gameflow/GameFlowScreens.h"

class MainScreen;
class GameScreen;
class GuideScreen;

class UIManager : public engine::Component, public GameFlowScreens {
  public:
    static UIManager* Instance;

    engine::GameObject* CoinUi = nullptr;
    engine::GameObject* Top = nullptr;
    engine::GameObject* Popup = nullptr;
    engine::GameObject* ScoreTipRoot = nullptr;
    ::MainScreen* MainScreen = nullptr;
    ::GameScreen* GameScreen = nullptr;
    ::GuideScreen* GuideScreen = nullptr;
    engine::GameObject* TouchPad = nullptr;
    engine::GameObject* LoadingScreen = nullptr;
    engine::GameObject* SuccScreenPrefab = nullptr;
    engine::GameObject* FailureScreenPrefab = nullptr;
    engine::GameObject* CompleteScreenPrefab = nullptr;
    engine::GameObject* ReviveScreenPrefab = nullptr;
    engine::GameObject* PausedScreenPrefab = nullptr;
    engine::GameObject* SkinRewardPrefab = nullptr;
    engine::GameObject* SettingScreenPrefab = nullptr;
    engine::GameObject* ShopScreenPrefab = nullptr;
    engine::GameObject* ScoreTipPrefab = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetScore(int score) override;
    void SetProgresss(float p);
    void ResetGameScreen(int levelNum, float progress, int score) override;
    void ShowHallUI() override;
    void ShowGameUI() override;
    void ShowResultUI();
    void ShowFailUI();
    void ShowSuccScreen();
    void ShowCompleteScreen() override;
    void ShowReviveScreen() override;
    void ShowPausedScreen();
    engine::GameObject* ShowSkinReward();
    void ShowSettingScreen();
    void ShowShopScreen();

    // The rest of what the game flow asks of the screens.
    void ApplySettings() override;
    void OnLevelLoaded() override;
    void OnPlayStarted() override;
    void HideGameScreen() override;
    void SetScreensVisible(bool visible) override;
    bool ShouldOfferSkinReward() override;

  private:
    engine::GameObject* Create(engine::GameObject* prefab, engine::GameObject* layer, const char* what);
    void DestroyChildren(engine::GameObject* layer);
    void SetActive(engine::Component* screen, bool active);

    int m_backListener = 0;
};
