#pragma once
#include <cstddef>

namespace engine {

class BlendMaterial;
class Camera;
class Component;
class RenderTexture;

// Where each camera's picture goes, for the window renderer: into a render texture instead of the
// screen, or to the screen through a blend material. Camera behaviours in game code set these; a
// camera with no entry draws to the screen as it is. The table is static, like the camera list,
// so that it works the same with and without a renderer; entries are few and looked up linearly.
class CameraTargets {
  public:
    // Null clears the setting.
    static void SetTargetTexture(const Camera& camera, RenderTexture* texture);
    static RenderTexture* TargetTexture(const Camera& camera);
    static void SetImageEffect(const Camera& camera, const BlendMaterial* material);
    static const BlendMaterial* ImageEffect(const Camera& camera);
    // Drops every entry of a camera about to be freed.
    static void Forget(const Component& camera);
    static size_t Count();
};

}  // namespace engine
