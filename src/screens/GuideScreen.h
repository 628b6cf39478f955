#pragma once
// The guide screen, a permanent child of the screen manager that the game screen keeps a reference
// to; the levels bring their own guides, so its steps have nothing to do.

#include "foundation/UISingletonScreen.h"

class GuideScreen : public UISingletonScreen<GuideScreen> {
  public:
    void OnStartGame() {}
    void OnGameFinish() {}
};
