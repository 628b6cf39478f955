#pragma once
#include <cstdint>

#include "engine/render/GlSceneTarget.h"

namespace engine {

class BlendMaterial;
class RenderTexture;

// The GL side of cameras that do not simply draw to the screen, owned by the window renderer: it
// binds a camera's render texture (making its multisampled buffers on first use) and resolves it
// afterwards, and for a camera with an image effect it catches the camera's picture in a
// screen-sized image of its own and then draws that to the screen through the blend material, with
// one full-screen triangle. "The screen" is wherever the 3D pass draws this frame (SetScreen): the
// window's framebuffer, or the reduced-size scene target. Needs a current GL 3.3 context from Create to
// Destroy.
class BlendPass {
  public:
    void Create();
    // Frees everything, the GL objects of every render texture included (they are made again if a
    // later renderer draws into them).
    void Destroy();
    // Frees the GL objects of render textures destroyed since the last frame.
    void FreeOrphans();
    // Where the screen's cameras draw this frame; the window's framebuffer at the screen's size unless
    // set otherwise.
    void SetScreen(const GlFramebuffer& screen) { m_screen = screen; }

    // Draws the following into the texture, at its size.
    void BeginTarget(RenderTexture& texture);
    // Resolves the multisampled picture into the sampled texture and goes back to the screen.
    void EndTarget(RenderTexture& texture);

    // Draws the following into the effect image. A camera that is not the first on the screen draws
    // over what the screen holds so far, so the image starts as a copy of it.
    void BeginImage(bool firstOnScreen);
    // Draws the effect image to the screen through the material (pass 0 or 1).
    void Composite(const BlendMaterial& material, int pass);

  private:
    static void CreateGlObjects(RenderTexture& texture);

    GlFramebuffer m_screen;
    uint32_t m_program = 0, m_vao = 0;
    int m_imageSlot = -1, m_second = -1, m_amount = -1, m_mode = -1, m_pass = -1;
    GlSceneTarget m_image;  // the effect camera's picture
};

}  // namespace engine
