#pragma once
// An offscreen colour texture and depth buffer to draw into. The window renderer draws the 3D scene
// into one when it runs below the screen's resolution and stretches it over the whole screen
// afterwards with one textured triangle (llvmpipe's blit converts such a picture pixel by pixel on
// one thread; its shaders run on all of them), before the UI goes on at full size; at full
// resolution the scene goes straight to the screen and this holds no buffers. BlendPass catches a
// camera's picture for its image effect in another. Needs the GL context that was current when it
// was first bound, until Destroy.

#include <cstdint>

namespace engine {

// A framebuffer to draw into and its size in pixels; framebuffer 0 is the screen.
struct GlFramebuffer {
    uint32_t id = 0;
    int width = 0, height = 0;
};

class GlSceneTarget {
  public:
    // The buffers at width x height (made, or made again when the size changed), bound for drawing.
    GlFramebuffer Bind(int width, int height);
    // Stretches the picture over the screen (framebuffer 0) at its size, filtered, and leaves the
    // screen bound.
    void Present(int screenWidth, int screenHeight);
    // Frees the buffers (when the scene is back at full size).
    void Release();
    uint32_t Texture() const { return m_color; }
    // An 8-bit RGBA texture, filtered linearly and clamped at its edges, with no contents yet.
    static uint32_t MakeColorTexture(int width, int height);
    // Frees everything, the program included.
    void Destroy();
    bool IsCreated() const { return m_framebuffer != 0; }

  private:
    uint32_t m_framebuffer = 0, m_color = 0, m_depth = 0;
    int m_width = 0, m_height = 0;
    uint32_t m_program = 0, m_vao = 0;
};

}  // namespace engine
