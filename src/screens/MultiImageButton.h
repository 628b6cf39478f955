#pragma once
// A button drawn from several pictures (a frame, an icon, a label): a state change tints every
// graphic below it, itself included, at once, so that the whole button darkens when pressed.

#include "engine/ui/Button.h"

class MultiImageButton : public engine::Button {
  protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;
};
