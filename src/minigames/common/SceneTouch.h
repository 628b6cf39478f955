#pragma once
// The touch receiver of a 3D scene object (it needs a collider there): games add listeners for taps,
// presses, releases and drags, and switch them all off at once with hitEnable. Unlike the plain
// trigger it derives from, it calls only its run-time listeners, never bindings set in content.
// With eventCam set, it makes sure that camera casts pointer rays into the scene.

#include "engine/core/Event.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerEventData.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

using OnPointTrigger = engine::Event<const engine::PointerEventData&>;

class SceneTouch : public engine::EventTrigger {
  public:
    bool hitEnable = true;
    OnPointTrigger onPointerClick;
    OnPointTrigger onPointerDown;
    OnPointTrigger onPointerUp;
    OnPointTrigger onBeginDrag;
    OnPointTrigger onDrag;
    OnPointTrigger onEndDrag;
    engine::Camera* eventCam = nullptr;

    // The object's SceneTouch, added when it has none. One added here has no eventCam: the scene's
    // camera must already cast pointer rays.
    static SceneTouch& Get(engine::GameObject& go);

    void Awake() override;

    void OnPointerClick(const engine::PointerEventData& data) override { Relay(onPointerClick, data); }
    void OnPointerDown(const engine::PointerEventData& data) override { Relay(onPointerDown, data); }
    void OnPointerUp(const engine::PointerEventData& data) override { Relay(onPointerUp, data); }
    void OnBeginDrag(const engine::PointerEventData& data) override { Relay(onBeginDrag, data); }
    void OnDrag(const engine::PointerEventData& data) override { Relay(onDrag, data); }
    void OnEndDrag(const engine::PointerEventData& data) override { Relay(onEndDrag, data); }

  private:
    void Relay(OnPointTrigger& trigger, const engine::PointerEventData& data) {
        if (hitEnable && trigger.ListenerCount() > 0) trigger.Invoke(data);
    }
};
