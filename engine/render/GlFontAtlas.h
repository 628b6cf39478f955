#pragma once
// The UI's glyph atlas on the GPU. ImGui's GL backend would upload it as RGBA, white with the
// glyphs in alpha; where GL can swizzle a texture, it goes up as its one alpha channel read as
// (1, 1, 1, a), a quarter of the memory on both sides, and ImGui never makes its RGBA copy.
// WebGL 2 cannot swizzle, so there it goes up as RGBA. Needs the GL context current.

#include <cstdint>

namespace engine {

class GlFontAtlas {
  public:
    // Builds ImGui's atlas from the fonts added to it, uploads it, hands it to ImGui as its
    // texture, and frees the CPU pixels and the font files, which are not read again: the fonts
    // never change.
    void Upload();
    void Destroy();
    uint32_t Texture() const { return m_texture; }

  private:
    uint32_t m_texture = 0;
};

}  // namespace engine
