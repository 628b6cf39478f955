/*
 * Uploads ImGui's glyph atlas as a GL texture and gives ImGui its name. Upload needs an ImGui
 * context with its fonts already added, and Destroy releases the texture.
 */
#include "engine/render/GlFontAtlas.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <cstdint>

namespace engine {

void GlFontAtlas::Upload() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // There are no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // One-byte pixels make rows of any length; the default alignment of 4 would skew widths not
    // divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
#else
    fonts.GetTexDataAsAlpha8(&pixels, &width, &height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    fonts.SetTexID(ImTextureID(intptr_t(m_texture)));
    // Has to follow glTexImage2D, which copies from this memory.
    fonts.ClearTexData();
    fonts.ClearInputData();  // the font files, read only to build the atlas
}

void GlFontAtlas::Destroy() {
    // Makes a repeated call, or one without an Upload, do nothing.
    if (!m_texture) return;
    glDeleteTextures(1, &m_texture);
    m_texture = 0;
}

}  // namespace engine
