#pragma once
// The whac-a-mole overlay: the hits so far as "3/10" and a filling bar, and the warning shown once a
// doll got mad.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIWhacAMole : public engine::Component {
  public:
    engine::GameObject* Warning = nullptr;
    engine::Image* ProgressBar = nullptr;
    engine::Text* RemainingText = nullptr;

    void Awake() override;
    void SetProgress(int curr, int total);
    void ShowWarning();
    void HideWarning();
};
