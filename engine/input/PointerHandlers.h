#pragma once
// The pointer event interfaces. A component implements the ones it wants (besides deriving from
// Component); the input system finds it on the object under the pointer or the nearest ancestor
// that implements the interface, as long as it is enabled on an active object.
//
// Press, release and click go to the object that took the press; a click only when the release is
// over that same handler. Begin-drag, drag and end-drag go to the drag handler found at the press,
// even after the pointer has left it. IMousePressHandler is the direct 3D press: the collider hit
// by the main camera's ray under the primary pointer, whatever UI lies above it.

namespace engine {

struct PointerEventData;

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class IMousePressHandler {
  public:
    virtual ~IMousePressHandler() = default;
    virtual void OnMouseDown() = 0;
    virtual void OnMouseUp() {}
    // Released over the same collider it was pressed on.
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
