#pragma once
// The level-passing skip during play: from StartShowLevel on, while a rewarded video is ready, a
// button offers to pass the level after watching it. Lives on the game screen.

#include "engine/core/Component.h"

class SkipButton : public engine::Component {
  public:
    engine::GameObject* Button = nullptr;
    bool EnableSkip = false;
    int StartShowLevel = 3;

    void Update() override;
    void Refresh();
    void OnClickSkip();
    void Hide();

  private:
    double m_lastClickSkipTime = -1e9;
    double m_lastCheckVideoTime = -1e9;
    // A rewarded request is in flight: a second tap must not ask again (and pass twice).
    bool m_isRequesting = false;
};
