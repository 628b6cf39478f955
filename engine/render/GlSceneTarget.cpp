/*
 * Keeps an offscreen colour texture and depth buffer for a scene drawn at another size, then draws
 * that picture over the screen. Bind makes or reuses the buffers and hands back the framebuffer
 * with its size; the caller draws, then Present samples the colour texture. The buffers and the
 * present program live apart: Release drops only the buffers, Destroy both. All of it needs the GL
 * context to be current.
 */
#include "engine/render/GlSceneTarget.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/GlShader.h"

namespace engine {

namespace {
const char* kPresentFragment = R"(in vec2 v_uv;
uniform sampler2D u_scene;
out vec4 o_color;
void main() {
    o_color = texture(u_scene, v_uv);
}
)";
}  // namespace

// Without the explicit minifying filter the texture would be incomplete, as GL's default expects
// mipmaps and only level 0 exists.
uint32_t GlSceneTarget::MakeColorTexture(int width, int height) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return tex;
}

GlFramebuffer GlSceneTarget::Bind(int width, int height) {
    // Made again only when the size changes, never in a steady frame.
    if (!m_framebuffer || width != m_width || height != m_height) {
        // Does nothing the first time; on a resize it frees the old objects before their ids are
        // overwritten.
        Release();
        m_width = width;
        m_height = height;
        m_color = MakeColorTexture(width, height);
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("offscreen image framebuffer incomplete: {:#x}", unsigned(status));
    }
    // The reuse path needs this too, since Present leaves framebuffer 0 bound. The viewport is
    // left to the caller, who has the size in the result.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return {m_framebuffer, m_width, m_height};
}

void GlSceneTarget::Present(int screenWidth, int screenHeight) {
    if (!m_program) {
        m_program = GlShader::Link(GlShader::kFullScreenVertex, kPresentFragment, "scene present");
        glUseProgram(m_program);
        // A sampler uniform is stored in the program, so setting unit 0 once after linking is
        // enough.
        glUniform1i(glGetUniformLocation(m_program, "u_scene"), 0);
        // The core profile draws nothing without a vertex array bound, even one with no attributes.
        glGenVertexArrays(1, &m_vao);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // The triangle covers every pixel, so the screen needs no clearing first.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(m_program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glBindVertexArray(m_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Depth writes go back on because glClear obeys the mask as well. Depth test, blending and
    // culling stay off for whoever draws next.
    glDepthMask(GL_TRUE);
}

void GlSceneTarget::Release() {
    if (!m_framebuffer) return;
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
    // Zero ids make the next Bind build everything again.
    m_framebuffer = m_color = m_depth = 0;
    m_width = m_height = 0;
}

void GlSceneTarget::Destroy() {
    Release();
    if (!m_program) return;
    glDeleteProgram(m_program);
    glDeleteVertexArrays(1, &m_vao);
    m_program = m_vao = 0;
}

}  // namespace engine
