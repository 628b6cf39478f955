/*
 * Draws a camera's picture into a render texture, or into a screen-sized image that a fragment
 * shader then mixes onto the screen. BeginTarget and EndTarget bracket one camera's drawing, as do
 * BeginImage and Composite, and each closing call needs its opening one first. SetScreen has to
 * come before them in a frame, since m_screen is the framebuffer they copy from or return to.
 * CreateGlObjects fills a render texture's handles on its first BeginTarget, and FreeOrphans or
 * Destroy deletes them.
 */
#include "engine/render/BlendPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/BlendMaterial.h"
#include "engine/render/GlShader.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// With u_pass 1 both inputs go from sRGB to linear before mixing and back afterwards. For a = 0.8,
// b = 0.5 and t = 0.5, mode 1 adds to 1.05, clamped to 1; mode 2 multiplies to 0.8 * 0.75 = 0.6;
// any other mode mixes to 0.65. At t = 0 each mode gives back a, which Composite relies on when
// there is no second picture.
const char* kBlendFragment = R"(in vec2 v_uv;
uniform sampler2D u_image;
uniform sampler2D u_second;
uniform float u_amount;
uniform int u_mode;
uniform int u_pass;
out vec4 o_color;
vec3 Decode(vec3 c) { return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c)); }
vec3 Encode(vec3 c) { return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c)); }
void main() {
    vec3 a = texture(u_image, v_uv).rgb;
    vec3 b = texture(u_second, v_uv).rgb;
    if (u_pass == 1) {
        a = Decode(a);
        b = Decode(b);
    }
    float t = clamp(u_amount, 0.0, 1.0);
    vec3 c = u_mode == 1 ? a + b * t : u_mode == 2 ? a * mix(vec3(1.0), b, t) : mix(a, b, t);
    c = clamp(c, 0.0, 1.0);
    if (u_pass == 1) c = Encode(c);
    o_color = vec4(c, 1.0);
}
)";

// GL ignores the name 0 when deleting, so a render texture made without a depth buffer can pass
// through here too.
void DeleteGlObjects(const RenderTexture::GlObjects& gl) {
    GLuint framebuffers[] = {gl.drawFramebuffer, gl.resolveFramebuffer};
    glDeleteFramebuffers(2, framebuffers);
    GLuint renderbuffers[] = {gl.colorBuffer, gl.depthBuffer};
    glDeleteRenderbuffers(2, renderbuffers);
    glDeleteTextures(1, &gl.texture);
}

// Looks at whatever is bound to GL_FRAMEBUFFER, so the caller binds and attaches first. A failure
// is only logged, and the caller carries on.
void CheckComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("{} framebuffer incomplete: {:#x}", what, unsigned(status));
}

}  // namespace

void BlendPass::Create() {
    m_program = GlShader::Link(GlShader::kFullScreenVertex, kBlendFragment, "blend");
    m_imageSlot = glGetUniformLocation(m_program, "u_image");
    m_second = glGetUniformLocation(m_program, "u_second");
    m_amount = glGetUniformLocation(m_program, "u_amount");
    m_mode = glGetUniformLocation(m_program, "u_mode");
    m_pass = glGetUniformLocation(m_program, "u_pass");
    // The core profile draws nothing without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &m_vao);
}

// Needs the context current, as the handles can't be freed later: the final assignment overwrites
// them with defaults and deletes nothing itself.
void BlendPass::Destroy() {
    FreeOrphans();
    for (RenderTexture* t : RenderTexture::All())
        if (t->IsCreated()) {
            DeleteGlObjects(t->gl);
            // Cleared so that the deleted names are not used or deleted a second time.
            t->gl = {};
        }
    glDeleteProgram(m_program);
    glDeleteVertexArrays(1, &m_vao);
    m_image.Destroy();
    *this = BlendPass();
}

void BlendPass::FreeOrphans() {
    for (const RenderTexture::GlObjects& gl : RenderTexture::Orphans()) DeleteGlObjects(gl);
    // GL may hand a deleted name out again, so keeping the list would delete some newer object
    // next time.
    RenderTexture::Orphans().clear();
}

void BlendPass::CreateGlObjects(RenderTexture& t) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4. Colour and depth below share this
    // count, because a framebuffer with differing counts is incomplete.
    GLsizei samples = std::min(t.AntiAliasing(), std::max(maxSamples, 1));
    // 16 bits or fewer take the 16-bit format, more take 24. With 0 bits the choice goes unused,
    // as no depth buffer is made.
    GLenum depthFormat = t.DepthBits() <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    RenderTexture::GlObjects& gl = t.gl;

    glGenRenderbuffers(1, &gl.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, t.Width(), t.Height());
    if (t.DepthBits() > 0) {
        glGenRenderbuffers(1, &gl.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gl.depthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat, t.Width(), t.Height());
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &gl.drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl.colorBuffer);
    if (gl.depthBuffer)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl.depthBuffer);
    CheckComplete("render texture");

    // The same size as the multisampled buffers, since a resolving blit cannot scale.
    gl.texture = GlSceneTarget::MakeColorTexture(t.Width(), t.Height());
    glGenFramebuffers(1, &gl.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.texture, 0);
    CheckComplete("render texture resolve");
    // Leaves the default framebuffer bound, so BeginTarget binds the draw framebuffer after this
    // returns.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BlendPass::BeginTarget(RenderTexture& t) {
    if (!t.IsCreated()) CreateGlObjects(t);
    glBindFramebuffer(GL_FRAMEBUFFER, t.gl.drawFramebuffer);
    glViewport(0, 0, t.Width(), t.Height());
}

void BlendPass::EndTarget(RenderTexture& t) {
    // Multisampled buffers cannot be sampled: the blit averages the samples into the texture.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.gl.drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.gl.resolveFramebuffer);
    // Colour alone is resolved; the depth values stay behind in the multisampled buffer.
    glBlitFramebuffer(0, 0, t.Width(), t.Height(), 0, 0, t.Width(), t.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_screen.id);
    glViewport(0, 0, m_screen.width, m_screen.height);
}

void BlendPass::BeginImage(bool firstOnScreen) {
    int w = m_screen.width, h = m_screen.height;
    GlFramebuffer image = m_image.Bind(w, h);
    // For the first camera the image keeps its old contents, so the caller has to clear it before
    // drawing. The copy takes colour but no depth, so depth needs clearing in either case.
    if (!firstOnScreen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_screen.id);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, image.id);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The blit split the read and draw bindings; this points both at the image again.
    glBindFramebuffer(GL_FRAMEBUFFER, image.id);
    glViewport(0, 0, w, h);
}

void BlendPass::Composite(const BlendMaterial& material, int pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_screen.id);
    glViewport(0, 0, m_screen.width, m_screen.height);
    // The triangle has to replace every pixel whatever depth or blend state the camera's drawing
    // left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    const RenderTexture* second = material.GetTexture(BlendMaterial::kSecondTex);
    // A second camera that has not drawn yet (switched off, say) leaves the picture unchanged.
    bool haveSecond = second && second->IsCreated();
    glUseProgram(m_program);
    glUniform1i(m_imageSlot, 0);
    glUniform1i(m_second, 1);
    glUniform1f(m_amount, haveSecond ? material.Amount : 0.f);
    glUniform1i(m_mode, static_cast<int>(material.Mode));
    glUniform1i(m_pass, pass);
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 gets a valid texture even without a second picture. Its colour then has no effect,
    // because the amount is 0.
    glBindTexture(GL_TEXTURE_2D, haveSecond ? second->gl.texture : m_image.Texture());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_image.Texture());
    glBindVertexArray(m_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Unbinds both pictures, since sampling a texture while drawing into it is undefined, and ends
    // with unit 0 active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_DEPTH_TEST);
    // A depth clear obeys the depth mask, so leaving it off would make a later glClear skip the
    // depth buffer.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
