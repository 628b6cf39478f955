#pragma once
// The doll maze overlay: the drag tutorial (a hand circling under "drag to walk, tap to hide"), which
// DollMazeMiniGame sends out on a press and back a second after the finger is lifted.

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class UIDollMaze : public engine::Component {
  public:
    engine::Animator* TutorialAni = nullptr;

    // Out at once ("Exit"), when it is showing.
    void HideTutorial();
    // In again ("Enter"), switched on first when it was off.
    void ShowTutorial();
};
