#pragma once
// The candy level's overlay: the start hint and the off-the-line warning.

#include "engine/core/Component.h"

class UICandy : public engine::Component {
  public:
    engine::GameObject* IdleScreen = nullptr;
    engine::GameObject* Warning = nullptr;

    void ShowWarning();
    void HideWarning();
    void HideIdle();
    bool IsWarningShown() const;
};
