#pragma once
// Keeps a widget anchored to the right edge clear of a screen notch: on a notched phone its top edge
// is lowered once, when it is created.

#include "engine/core/Component.h"

class UIRectLayout : public engine::Component {
  public:
    // How far a notch reaches down, in canvas units.
    static constexpr float NotchOffset = 44;

    void Awake() override;
};
