#pragma once
// The screen manager: owns the screens under its two layers, Top and Popup, and is what the game
// flow controller asks to show the hall, game, result and revive screens.
//
// Until the screens themselves are built, each request is logged, and the two result screens move
// the level cycle on as a player who takes no video would: the completion screen continues to the
// next level, the revive screen declines and moves on.

#include "engine/core/Component.h"

class UIManager : public engine::Component {
public:
    static UIManager* Instance;

    engine::GameObject* Top = nullptr;
    engine::GameObject* Popup = nullptr;
    // How long an interim result screen stays before it moves on, in game seconds.
    float InterimResultDura = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    void ShowSettingScreen();
    void ShowGameUI();
    void ShowHallUI();
    void ShowResultUI();
    void ResetGameScreen(int level, float progress, int score);
    void SetScore(int score);
    void ShowCompleteScreen();
    void ShowReviveScreen();
    void HideLoading();
    // The game screen's part of the level cycle.
    void GameScreenOnGameStart();
    void HideGameScreen();

    // The interim result screens' answers, called after InterimResultDura.
    void CompleteScreenClosed();
    void ReviveDeclined();
};
