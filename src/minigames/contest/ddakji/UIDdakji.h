#pragma once
// The ddakji overlay: the hint of the step being played and the strength bar (DdakjiBar). The level
// switches the hint from aiming to strength and hides both hints once it is decided.

#include "engine/core/Component.h"

class UIDdakji : public engine::Component {
  public:
    engine::GameObject* AimHint = nullptr;
    engine::GameObject* StrengthHint = nullptr;

    void Awake() override;
    void ShowStrength();
    void OnResult();
};
