#pragma once
// The pause screen, opened by the device's back action: it stops game time while it is up, and a tap
// anywhere on it closes it and lets time run again.

#include "engine/input/PointerHandlers.h"
#include "foundation/UISingletonScreen.h"

class PausedScreen : public UISingletonScreen<PausedScreen>, public engine::IPointerClickHandler {
  public:
    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(const engine::PointerEventData& data) override;
};
