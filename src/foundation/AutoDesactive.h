#pragma once
// Removes a short-lived effect object (a laser beam, a hit flash) on its own: after Delay seconds
// once Init is called, when an animation event says its animation has finished, or when it is
// switched off. Whoever spawns the object calls Init.

#include <string>

#include "engine/core/Component.h"

class AutoDesactive : public engine::Component {
  public:
    float Delay = 1;
    bool IgnoreTimeScale = false;
    bool DismissByAnimEvent = false;
    bool DismissWhenInvisible = false;

    void Init();
    void Desactive();
    void OnAnimationPlayFinished(int animId);
    void OnAnimationPlayFinished2(std::string animId);
    void OnDisable() override;

  private:
    engine::Routine DelayedDestroy();
    void DestroySelf();

    engine::RoutineHandle m_waitCo;
};
