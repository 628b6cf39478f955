#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An image a camera renders into instead of the screen, for effects that combine cameras. Game code
// creates it with its size and format; it stays a plain description until the window renderer first
// draws into it and attaches the GL objects below (a multisampled colour and depth buffer, resolved
// into a texture before anything samples it). Headless it never gets any. The GL objects of a texture
// destroyed while the context lives are handed to the renderer, which frees them in its next frame.
class RenderTexture {
  public:
    // Colour is always 8-bit RGBA without sRGB conversion: the game renders in gamma space, so the
    // default conversion stores the values as drawn.
    RenderTexture(int width, int height, int depthBits, int antiAliasing);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int DepthBits() const { return m_depthBits; }
    int AntiAliasing() const { return m_antiAliasing; }  // samples per pixel

    // The renderer's side.
    struct GlObjects {
        uint32_t drawFramebuffer = 0, colorBuffer = 0, depthBuffer = 0;  // multisampled
        uint32_t resolveFramebuffer = 0, texture = 0;                    // what is sampled
    };
    GlObjects gl;
    bool IsCreated() const { return gl.drawFramebuffer != 0; }

    // Every texture alive, and the GL objects of those gone that still wait to be freed.
    static const std::vector<RenderTexture*>& All();
    static std::vector<GlObjects>& Orphans();

  private:
    int m_width, m_height, m_depthBits, m_antiAliasing;
};

}  // namespace engine
