#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

namespace engine {
class BlendMaterial;
class Camera;
class RenderTexture;
}  // namespace engine

// A two-camera blend effect on a level's camera: while both `material` and `SecondCamera` are set,
// the second camera draws into `renderTexture` (made on first use at the screen's size) instead of
// the screen, and this camera's picture reaches the screen through `material`, which blends the
// second picture in from its "_SecondTex" slot. Otherwise this camera's picture passes unchanged and
// the second camera draws as a normal one. The component only states what goes where; the window
// renderer does the drawing, and headless nothing more happens.
class CameraTransition : public engine::Component {
  public:
    std::unique_ptr<engine::RenderTexture> renderTexture;
    engine::BlendMaterial* material = nullptr;
    // By handle: the second camera may be destroyed while the effect is off and not looking.
    engine::ObjectHandle<engine::Camera> SecondCamera;

    CameraTransition();
    ~CameraTransition() override;

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Takes back what the last frame set up, so that the cameras draw as normal ones.
    void Release();

    // What was set up, to undo it when a field changes or the effect stops. By handle, as either
    // camera may be destroyed first; a destroyed one has nothing left to undo.
    engine::ObjectHandle<engine::Camera> m_boundCamera;
    engine::ObjectHandle<engine::Camera> m_boundSecond;
};
