#pragma once
// The pointer relay of a screen area: the content binds its onPointerDown, onPointerUp and onDrag
// calls to the level's handlers, e.g. {"target": "", "operation": "OnPress"}. Parameterless
// operations are called without the pointer data, others receive it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/PersistentCall.h"

class TouchControl : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
  public:
    std::vector<engine::PersistentCall> onPointerDown;
    std::vector<engine::PersistentCall> onPointerUp;
    std::vector<engine::PersistentCall> onDrag;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
};
