#pragma once
// The completion screen, created under the Popup layer when a level is passed (and when a revive is
// declined): it shows the level's title while its animation plays, then goes on to the next level,
// with an interstitial in between when the pacing allows one.

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class CompleteScreen : public engine::Component {
  public:
    engine::Text* LevelText = nullptr;

    void Awake() override;
    // The end call of the screen's animation.
    void OnAnimFinish();
    void Dismiss();
    void NextLevel();

  private:
    bool m_dismissed = false;
};
