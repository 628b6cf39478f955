#pragma once
// The climb master overlay: the red warning frame that flashes when the spear bounces off a stone
// (the level fades its opacity) and the first hint, which goes with the first press.

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class UIClimbMaster : public engine::Component {
  public:
    engine::Image* WarnFrame = nullptr;
    engine::GameObject* Guide1 = nullptr;

    void Awake() override;
    // The frame's opacity: the alpha of its colour, which its edges share through a canvas group.
    float WarnOpacity() const;
    void SetWarnOpacity(float opacity);
};
