#pragma once
// A pointer receiver configured in content: each pointer event calls its bindings with the pointer
// event data. Game relays (a touch surface, a 3D touch target) derive from it and override the
// handlers they need.

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    std::vector<PersistentCall> OnPointerDownCalls;
    std::vector<PersistentCall> OnPointerUpCalls;
    std::vector<PersistentCall> OnPointerClickCalls;
    std::vector<PersistentCall> OnPointerEnterCalls;
    std::vector<PersistentCall> OnPointerExitCalls;
    std::vector<PersistentCall> OnBeginDragCalls;
    std::vector<PersistentCall> OnDragCalls;
    std::vector<PersistentCall> OnEndDragCalls;

    void OnPointerDown(const PointerEventData& data) override { Fire(OnPointerDownCalls, data); }
    void OnPointerUp(const PointerEventData& data) override { Fire(OnPointerUpCalls, data); }
    void OnPointerClick(const PointerEventData& data) override { Fire(OnPointerClickCalls, data); }
    void OnPointerEnter(const PointerEventData& data) override { Fire(OnPointerEnterCalls, data); }
    void OnPointerExit(const PointerEventData& data) override { Fire(OnPointerExitCalls, data); }
    void OnBeginDrag(const PointerEventData& data) override { Fire(OnBeginDragCalls, data); }
    void OnDrag(const PointerEventData& data) override { Fire(OnDragCalls, data); }
    void OnEndDrag(const PointerEventData& data) override { Fire(OnEndDragCalls, data); }

  protected:
    void Fire(const std::vector<PersistentCall>& calls, const PointerEventData& data);
};

}  // namespace engine
