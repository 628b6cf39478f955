#pragma once
// The completion screen, created under the Popup layer when a level is passed (and when a revive is
// declined): it shows the level's title while its animation plays, then goes on to the next level,
// with an interstitial in between when the pacing allows one. After a declined revive it says that
// the level was skipped, never that it was completed.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CompleteScreen : public engine::Component {
  public:
    engine::Text* LevelText = nullptr;
    // The header ("WELL DONE!") and the line under the level ("COMPLETED").
    engine::Text* TitleText = nullptr;
    engine::Text* ResultText = nullptr;
    engine::Image* Header = nullptr;
    // The stars of a pass.
    engine::GameObject* Stars = nullptr;
    std::string SkippedHeaderSprite = "PanelHeader";

    void Awake() override;
    // The end call of the screen's animation.
    void OnAnimFinish();
    void Dismiss();
    void NextLevel();

  private:
    bool m_dismissed = false;
};
