#pragma once
// The dodge ball overlay: the drag tutorial (a hand swaying left and right, its animator's
// "Tutorial_Enter" state, shown again by "Enter" and hidden by "Exit"), the shot warning (played
// once by "Warn") and the start hint, hidden at the first touch. On creation the tutorial stands
// frozen on its first frame and the warning rests at its end, so neither shows before its time.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class UIDodgeBall : public engine::Component {
  public:
    engine::Animator* TutorialAni = nullptr;
    engine::Animator* WarningAni = nullptr;
    engine::GameObject* TapToStart = nullptr;

    void Awake() override;
    void ShowTutorial();
    void HideTutorial();
    void Warn();
};
