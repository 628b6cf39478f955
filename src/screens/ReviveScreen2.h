#pragma once
// The fail stage's revive screen: the revive screen with a count-down in whole seconds, an enemy
// figure that fires when the revive is declined, and a touch mask that holds the player's taps while
// the screen closes. Declining moves on to the next level after the shot, with an interstitial in
// between when the pacing allows one.

#include "screens/ReviveScreen.h"

namespace engine {
class Text;
}

class ReviveScreen2 : public ReviveScreen {
  public:
    engine::Text* CountdownText = nullptr;
    engine::Animator* EnemyAni = nullptr;
    float EnemyFireDura = 2;
    engine::GameObject* TouchMask = nullptr;

    void Close() override;
    void OnAnimClose() override;
    void OnEnemyShootEnd();
    void NextLevel();

  protected:
    void OnCountdownUpdate() override;
};
