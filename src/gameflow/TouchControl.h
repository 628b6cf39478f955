#pragma once
// The pointer relay of a screen area: the content binds its onPointerDown, onPointerUp and onDrag
// calls to the level's handlers, e.g. {"target": "", "operation": "OnPress"}. Parameterless
// operations are called without the pointer data, others receive it. The area also reads the
// pointer that pressed it as a gesture (drag so far, hold time, the swipe at release), which a
// level's handler can ask for through Gesture().

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerGesture.h"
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

    // The gesture of the pointer that last pressed the area.
    const engine::PointerGesture& Gesture() const { return m_gesture; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnDisable() override { m_gesture.Cancel(); }

  private:
    engine::PointerGesture m_gesture;
};
