#pragma once
// The in-level screen, a permanent child of the screen manager: the level title, the idle overlay
// shown from a level's load until play begins, and the restart, settings and shop buttons. The game
// flow controller shows and hides it and calls OnGameStart after each level load; levels call
// OnStartGame when the player starts playing.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class GuideScreen;

class GameScreen : public engine::Component {
  public:
    engine::Text* LevelText = nullptr;
    engine::GameObject* IdleScreen = nullptr;
    engine::Animator* BtnReset = nullptr;
    ::GuideScreen* Guide = nullptr;

    void Awake() override;

    void SetLevel(int lv);
    void OnGameStart();
    void OnStartGame();
    void Hide();
    void OnCountDownFinished();

    // Kept for the levels, the shop and the content that call them; this screen shows none of it.
    void PlayResetNotify() {}
    void ResetControl() {}
    void Show() {}
    void SetScore(int) {}
    void SetProgresss(float, bool) {}
    void ShowScoreTip() {}
    void ShowSkinButton() {}
    void HideSkinButton(bool) {}
    void OnGameFinished() {}
    void OnShowShop() {}
    void OnCloseShop() {}
    void HideStartGuide() {}
    void StartCoundown() {}
    void OnClickStart() {}

    // Buttons.
    void OnClickSkin();
    void OnClickSetting();
    void OnClickBack();
    void OnClickReset();
    void OnClickSkip();

  private:
    bool m_first = true;
    float m_startGuideTime = 0;
    // A rewarded request is in flight: a second tap must not ask again (and grant twice).
    bool m_isRequesting = false;
};
