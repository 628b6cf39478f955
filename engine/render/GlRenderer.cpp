#include "engine/render/GlRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/paint/Paintable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlendMaterial.h"
#include "engine/render/BlendPass.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/GlShader.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/UIPainter.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// The winding of the generated meshes' outside faces as seen on screen: every shape is built the
// same way round, and the view's handedness shows it clockwise.
GLenum FrontWinding(bool mirrored) {
    return mirrored ? GL_CCW : GL_CW;
}

// glm's projection maps depth to [0, 1]. Where GL cannot be told to keep it so (no clip control:
// older desktop GL, GLES 3 and WebGL 2), the matrix GL gets maps depth to GL's own [-1, 1]
// instead; else half the depth buffer goes unused and nearly coplanar surfaces fight.
Matrix4 ForGlDepth(const Matrix4& viewProj, bool clipControl) {
    if (clipControl) return viewProj;
    Matrix4 remap(1.f);
    remap[2][2] = 2.f;   // z' = 2z - w
    remap[3][2] = -1.f;
    return remap * viewProj;
}

// Lighting and fog are worked out per vertex: llvmpipe shades on the CPU, and per-pixel lighting was
// most of a frame. Wrapped diffuse from a high sun, a raised ambient and a weak light from the eye, so
// that what faces the player stays readable whichever way a level runs, as the cartoon look wants;
// fog is linear in the distance from the eye. Two-sided surfaces (planes, quads) are lit on the side
// the eye sees. The eye's light falls off across a large face as it turns away from the eye, which
// its four corners cannot carry: it is n . (eye - p) / distance, and the per-pixel part of that,
// 1 / distance, is close to the 1 / depth every pixel has for free in gl_FragCoord.w (a little larger
// off the middle of the view, so the eye's light is a tenth weaker than it was per pixel, to keep its
// average over the screen). So the fragment stage costs a flat shade and one multiply-add (the painted
// program, PAINTED defined, one more for its texture):
//   mix(fog, base * light + emission, f)
//     = base * (sunAndAmbient * f + eyeLight * f * (n . (eye - p)) / depth) + emission * f + fog * (1 - f).
const char* kLitVertex = R"(layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in float a_cap;
uniform mat4 u_model;
uniform mat3 u_normal;
uniform mat4 u_viewProj;
uniform float u_capOffset;
uniform int u_uvPlane;
uniform int u_twoSided;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog;
uniform vec3 u_fogColor;
#ifdef PAINTED
out vec3 v_scale;
out vec3 v_eyeScale;
out vec3 v_add;
out vec2 v_uv;
#else
out vec3 v_color;
out vec3 v_eyeColor;
#endif
void main() {
    vec4 world = u_model * vec4(a_position + vec3(0.0, a_cap * u_capOffset, 0.0), 1.0);
    gl_Position = u_viewProj * world;
    vec3 n = normalize(u_normal * a_normal);
    vec3 toEye = u_eye - world.xyz;
    if (u_twoSided != 0 && dot(n, toEye) < 0.0) n = -n;
    float sun = max((dot(n, u_lightDir) + 0.3) / 1.3, 0.0);
    float facing = max(dot(n, toEye), 0.0);
    float f = 1.0;
    if (u_fog.z > 0.5) f = clamp((u_fog.y - length(toEye)) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0);
    vec3 scale = (u_ambient * 1.4 + u_lightColor * (sun * 0.6)) * f;
    vec3 eyeScale = u_lightColor * (0.27 * facing * f);
    vec3 add = u_emission * f + u_fogColor * (1.0 - f);
#ifdef PAINTED
    // A painted surface's texture spans its quad (local xy) or plane (local xz).
    v_uv = (u_uvPlane == 2 ? a_position.xz : a_position.xy) + vec2(0.5);
    v_scale = scale;
    v_eyeScale = eyeScale;
    v_add = add;
#else
    v_color = u_color.rgb * scale + add;
    v_eyeColor = u_color.rgb * eyeScale;
#endif
}
)";

const char* kLitFragment = R"(uniform vec4 u_color;
uniform sampler2D u_paint;
#ifdef PAINTED
in vec3 v_scale;
in vec3 v_eyeScale;
in vec3 v_add;
in vec2 v_uv;
#else
in vec3 v_color;
in vec3 v_eyeColor;
#endif
out vec4 o_color;
void main() {
#ifdef PAINTED
    vec4 base = u_color * texture(u_paint, v_uv);
    o_color = vec4(base.rgb * (v_scale + v_eyeScale * gl_FragCoord.w) + v_add, base.a);
#else
    o_color = vec4(v_color + v_eyeColor * gl_FragCoord.w, u_color.a);
#endif
}
)";

const char* kParticleVertex = R"(layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProj;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

const char* kParticleFragment = R"(in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() {
    float r = length(v_uv * 2.0 - 1.0);
    float a = v_color.a * (1.0 - smoothstep(0.8, 1.0, r));
    if (a < 0.01) discard;
    o_color = vec4(v_color.rgb, a);
}
)";

constexpr int kParticleFloats = 9;  // position, colour, uv

uint32_t LayerBit(const GameObject& go) {
    int layer = go.GetLayer();
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}

// The sun: high, a little to the right and behind a camera that looks along +z.
const Vector3 kToLight = glm::normalize(Vector3(0.3f, 1.f, -0.4f));

// The lit shader writes gamma-space colours straight to the screen; blend materials use their first pass.
constexpr bool kLinearColorSpace = false;

}  // namespace

GlRenderer::GlRenderer(Engine& engine)
    : m_engine(engine), m_painter(std::make_unique<UIPainter>()), m_blend(std::make_unique<BlendPass>()) {
    m_items.reserve(1024);
    m_opaque.reserve(1024);
    m_translucent.reserve(1024);
    m_labels.reserve(64);
    m_particleSystems.reserve(64);
    m_particleVerts.reserve(size_t(4096) * 6 * kParticleFloats);
    m_cameras.reserve(16);
    m_paintTextures.reserve(16);
    m_scenes.reserve(8);

    // Scenes are tracked as they come and go: the engine lists only one of them at a time.
    if (Scene* active = engine.GetActiveScene()) m_scenes.push_back(active);
    engine.AddSceneLoadedListener([this](Scene& s, LoadSceneMode mode) {
        if (std::find(m_scenes.begin(), m_scenes.end(), &s) == m_scenes.end()) m_scenes.push_back(&s);
    });
    engine.AddSceneUnloadedListener([this](Scene& s) { std::erase(m_scenes, &s); });

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init(GlShader::kVersionLine);
    // The backend's device objects come with a font texture of their own, made while the atlas
    // holds only ImGui's small default font; ours replaces it once the real fonts are in.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    m_painter->LoadFonts();
    m_fontAtlas.Upload();
    CreateGlObjects();
    m_live = true;
}

GlRenderer::~GlRenderer() {
    // Without a current context the GL objects cannot be freed; they go with the context.
    if (m_live && ImGui::GetCurrentContext()) ImGui::DestroyContext();
}

void GlRenderer::Shutdown() {
    if (!m_live) return;
    m_live = false;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    m_fontAtlas.Destroy();
    glDeleteProgram(m_lit.program);
    glDeleteProgram(m_painted.program);
    glDeleteProgram(m_particleProgram);
    GLuint buffers[] = {m_shapeVbo, m_shapeIbo, m_particleVbo};
    glDeleteBuffers(3, buffers);
    GLuint arrays[] = {m_shapeVao, m_particleVao};
    glDeleteVertexArrays(2, arrays);
    for (const PaintTexture& t : m_paintTextures) glDeleteTextures(1, &t.texture);
    m_paintTextures.clear();
    m_blend->Destroy();
    m_sceneTarget.Destroy();
}

void GlRenderer::CreateGlObjects() {
    // Asked once: a core context without GL 4.5 answers by going through its whole extension list.
    m_clipControl = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    auto link = [](const std::string& prefix, const char* label) {
        LitProgram lit;
        lit.program = GlShader::Link((prefix + kLitVertex).c_str(), (prefix + kLitFragment).c_str(), label);
        auto at = [&](const char* name) { return glGetUniformLocation(lit.program, name); };
        lit.model = at("u_model");
        lit.normal = at("u_normal");
        lit.viewProj = at("u_viewProj");
        lit.capOffset = at("u_capOffset");
        lit.color = at("u_color");
        lit.emission = at("u_emission");
        lit.lightDir = at("u_lightDir");
        lit.lightColor = at("u_lightColor");
        lit.ambient = at("u_ambient");
        lit.eye = at("u_eye");
        lit.fog = at("u_fog");
        lit.fogColor = at("u_fogColor");
        lit.uvPlane = at("u_uvPlane");
        lit.twoSided = at("u_twoSided");
        lit.paint = at("u_paint");
        return lit;
    };
    m_lit = link("", "lit");
    m_painted = link("#define PAINTED\n", "painted");
    m_particleProgram = GlShader::Link(kParticleVertex, kParticleFragment, "particle");
    m_particleViewProj = glGetUniformLocation(m_particleProgram, "u_viewProj");
    m_blend->Create();

    ShapeMeshes meshes;
    meshes.Build();
    for (int d = 0; d < ShapeMeshes::kDetailLevels; ++d)
        for (int s = 0; s < ShapeMeshes::kShapeCount; ++s) {
            const engine::ShapeRange& r = meshes.Range(static_cast<Shape>(s), d);
            m_shapes[d][s] = {r.firstIndex, r.indexCount};
        }
    glGenVertexArrays(1, &m_shapeVao);
    glBindVertexArray(m_shapeVao);
    glGenBuffers(1, &m_shapeVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_shapeVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(meshes.Vertices().size() * sizeof(ShapeVertex)),
                 meshes.Vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_shapeIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_shapeIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(meshes.Indices().size() * sizeof(uint32_t)),
                 meshes.Indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<void*>(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<void*>(offsetof(ShapeVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<void*>(offsetof(ShapeVertex, cap)));

    glGenVertexArrays(1, &m_particleVao);
    glBindVertexArray(m_particleVao);
    glGenBuffers(1, &m_particleVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    constexpr GLsizei stride = kParticleFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
    glBindVertexArray(0);
}

void GlRenderer::ShowToast(const std::string& text, float seconds) {
    m_toast = text;
    m_toastLeft = seconds;
}

void GlRenderer::Collect() {
    m_items.clear();
    m_labels.clear();
    m_particleSystems.clear();
    for (Scene* s : m_scenes)
        for (GameObject* root : s->RootObjects()) CollectTree(*root, kNoGroup);
    for (GameObject* root : m_engine.PersistentScene().RootObjects()) CollectTree(*root, kNoGroup);
}

void GlRenderer::CollectTree(const GameObject& go, uint32_t group) {
    if (!go.ActiveInHierarchy() || go.IsDestroyed()) return;
    uint32_t layerBit = LayerBit(go);
    const Paintable* paint = nullptr;
    for (auto& c : go.Components())
        if (auto* p = ComponentCast<const Paintable>(c.get()); p && p->IsEnabled()) paint = p;
    for (auto& c : go.Components()) {
        if (!c->IsEnabled()) continue;
        if (auto* r = ComponentCast<const Renderer>(c.get())) {
            if (r->Shape == Shape::None || r->Color.a <= 0.002f) continue;
            Vector3 shapeScale = r->Size;
            float capOffset = 0;
            if (r->Shape == Shape::Capsule) {
                // Round ends of the width's radius; the rest of the height is the straight middle.
                float radius = 0.5f * std::min(std::fabs(r->Size.y),
                                               std::max(std::fabs(r->Size.x), std::fabs(r->Size.z)));
                shapeScale.y = 2 * radius;
                capOffset = radius > 0 ? (0.5f * std::fabs(r->Size.y) - radius) / (2 * radius) : 0.f;
            }
            const Matrix4& world = go.GetTransform().LocalToWorldMatrix();
            Matrix4 model = glm::scale(world, shapeScale);
            const bool painted = paint && (r->Shape == Shape::Quad || r->Shape == Shape::Plane);
            // A sphere is round every way; the other round shapes across their y axis.
            float radius = 0.5f * std::max(glm::length(Vector3(model[0])), glm::length(Vector3(model[2])));
            if (r->Shape == Shape::Sphere) radius = std::max(radius, 0.5f * glm::length(Vector3(model[1])));
            DrawItem item{r,
                          model,
                          glm::inverseTranspose(glm::mat3(model)),
                          Vector3(world[3]),
                          capOffset,
                          radius,
                          layerBit,
                          0,
                          0,
                          group == kNoGroup ? uint32_t(m_items.size()) : group,
                          painted ? paint : nullptr};
            m_items.push_back(item);
            group = item.group;
        } else if (auto* ps = ComponentCast<const ParticleSystem>(c.get())) {
            if (ps->ParticleCount() > 0) m_particleSystems.push_back({ps, layerBit});
        } else if (m_labelProbe) {
            WorldLabel label;
            if (m_labelProbe(*c, label) && label.text && !label.text->empty())
                m_labels.push_back({label, layerBit});
        }
    }
    for (const Transform* child : go.GetTransform().Children()) CollectTree(child->GetGameObject(), group);
}

void GlRenderer::Render() {
    if (!m_live) return;
    m_drawCalls = 0;
    m_objectsDrawn = 0;
    Collect();

    m_cameras.clear();
    for (Camera* c : Camera::AllCameras())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) m_cameras.push_back(c);
    // By Depth, equal depths in the order they were switched on; an insertion sort, as the few
    // cameras do not need std::stable_sort's scratch buffer.
    for (size_t i = 1; i < m_cameras.size(); ++i)
        for (size_t j = i; j > 0 && m_cameras[j]->Depth < m_cameras[j - 1]->Depth; --j)
            std::swap(m_cameras[j], m_cameras[j - 1]);

    // The 3D pass draws into the smaller scene image when it runs below the screen's resolution.
    const int screenWidth = Screen::Width(), screenHeight = Screen::Height();
    GlFramebuffer scene{0, screenWidth, screenHeight};
    if (m_sceneScale < 1) {
        scene = m_sceneTarget.Bind(std::max(1, int(std::lround(float(screenWidth) * m_sceneScale))),
                                   std::max(1, int(std::lround(float(screenHeight) * m_sceneScale))));
    } else {
        m_sceneTarget.Release();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    m_blend->SetScreen(scene);
    m_sceneHeight = scene.height;
    glViewport(0, 0, scene.width, scene.height);
    // glm's projection maps depth to [0, 1]; keep it so where GL can, for precision and near clipping.
    if (m_clipControl) glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    m_blend->FreeOrphans();
    DrawCameras();
    if (m_sceneTarget.IsCreated()) m_sceneTarget.Present(screenWidth, screenHeight);
    glViewport(0, 0, screenWidth, screenHeight);
    DrawOverlay(m_engine.GetClock().unscaledDeltaTime);
    if (m_clipControl) glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
}

void GlRenderer::SetSceneScale(float scale) {
    m_sceneScale = std::clamp(scale, 0.5f, 1.f);
}

void GlRenderer::OnComponentRemoved(Component& component) {
    CameraTargets::Forget(component);
    for (size_t i = 0; i < m_paintTextures.size(); ++i) {
        if (m_paintTextures[i].paintable != &component) continue;
        if (m_live) glDeleteTextures(1, &m_paintTextures[i].texture);
        m_paintTextures.erase(m_paintTextures.begin() + long(i));
        return;
    }
}

uint32_t GlRenderer::PaintTextureFor(const Paintable& paint) {
    PaintTexture* entry = nullptr;
    for (PaintTexture& t : m_paintTextures)
        if (t.paintable == &paint) entry = &t;
    if (!entry) {
        PaintTexture t;
        t.paintable = &paint;
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_paintTextures.push_back(t);
        entry = &m_paintTextures.back();
    }
    glBindTexture(GL_TEXTURE_2D, entry->texture);
    // Uploaded again only when a brush has changed it since the last upload.
    const int w = paint.TextureWidth(), h = paint.TextureHeight();
    if (entry->version != paint.Version() || entry->width != w || entry->height != h) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (entry->width != w || entry->height != h) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         paint.Pixels().data());
            entry->width = w;
            entry->height = h;
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, paint.Pixels().data());
        }
        entry->version = paint.Version();
        ++m_textureUploads;
    }
    return entry->texture;
}

void GlRenderer::DrawCameras() {
    // Cameras drawing into a texture go first, so that effects on the screen's cameras blend in this
    // frame's picture whatever the depths.
    bool firstOnScreen = true;
    for (bool toTextures : {true, false}) {
        for (Camera* camera : m_cameras) {
            RenderTexture* target = CameraTargets::TargetTexture(*camera);
            if ((target != nullptr) != toTextures) continue;
            if (target) {
                m_blend->BeginTarget(*target);
                DrawCamera(*camera, true, target->Height());
                m_blend->EndTarget(*target);
                continue;
            }
            if (const BlendMaterial* effect = CameraTargets::ImageEffect(*camera)) {
                m_blend->BeginImage(firstOnScreen);
                DrawCamera(*camera, firstOnScreen, m_sceneHeight);
                m_blend->Composite(*effect, BlendMaterial::PassFor(kLinearColorSpace));
            } else {
                DrawCamera(*camera, firstOnScreen, m_sceneHeight);
            }
            firstOnScreen = false;
        }
    }
    if (firstOnScreen) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void GlRenderer::DrawCamera(const Camera& camera, bool first, int targetHeight) {
    glDepthMask(GL_TRUE);
    if (first) {
        const Color& c = camera.ClearColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Matrix4 view = camera.ViewMatrix();
    Matrix4 viewProj = camera.ProjectionMatrix() * view;
    Vector3 eye = camera.GetTransform().Position();
    uint32_t mask = camera.CullingMask;
    m_pixelsPerUnit = float(targetHeight) / (2 * std::tan(camera.FieldOfView * 0.5f * Mathf::Deg2Rad));

    glBindVertexArray(m_shapeVao);
    SetCameraUniforms(m_lit, viewProj, eye);
    SetCameraUniforms(m_painted, viewProj, eye);
    m_using = nullptr;
    SortItems(eye, camera.GetTransform().Forward(), mask);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawItems(m_opaque);

    // Translucent shapes over the opaque ones, testing depth without writing it.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(m_translucent);

    glDisable(GL_CULL_FACE);
    DrawParticles(camera, viewProj, mask);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::SetCameraUniforms(const LitProgram& lit, const Matrix4& viewProj, const Vector3& eye) {
    glUseProgram(lit.program);
    const Matrix4 glViewProj = ForGlDepth(viewProj, m_clipControl);
    glUniformMatrix4fv(lit.viewProj, 1, GL_FALSE, glm::value_ptr(glViewProj));
    // The scene's first light that is on, else the built-in sun when the scene has no light at all.
    Vector3 toLight = kToLight;
    Color lightColor = Color::White();
    if (Light::ExistingCount() > 0) {
        lightColor = Color::Black();
        for (const Light* light : Light::ActiveLights()) {
            if (light->IsDestroyed()) continue;
            toLight = -Vec3::Normalized(light->Direction());
            lightColor = {light->Color.r * light->Intensity, light->Color.g * light->Intensity,
                          light->Color.b * light->Intensity};
            break;
        }
    }
    glUniform3fv(lit.lightDir, 1, glm::value_ptr(toLight));
    glUniform3f(lit.lightColor, lightColor.r, lightColor.g, lightColor.b);
    const Color& ambient = RenderSettings::AmbientColor();
    glUniform3f(lit.ambient, ambient.r, ambient.g, ambient.b);
    glUniform3fv(lit.eye, 1, glm::value_ptr(eye));
    glUniform3f(lit.fog, RenderSettings::FogStart(), RenderSettings::FogEnd(),
                RenderSettings::FogEnabled() ? 1.f : 0.f);
    const Color& fog = RenderSettings::FogColor();
    glUniform3f(lit.fogColor, fog.r, fog.g, fog.b);
    glUniform1i(lit.paint, 0);
}

void GlRenderer::SortItems(const Vector3& eye, const Vector3& forward, uint32_t mask) {
    m_opaque.clear();
    m_translucent.clear();
    for (uint32_t i = 0; i < m_items.size(); ++i) {
        DrawItem& item = m_items[i];
        if (!(item.layerBit & mask)) continue;
        item.depth = glm::dot(item.centre - eye, forward);
        (item.Opaque() ? m_opaque : m_translucent).push_back(i);
    }
    // Parts sort by the depth of their group's first item.
    for (uint32_t i : m_opaque)
        m_items[i].sortKey = glm::dot(m_items[m_items[i].group].centre - eye, forward);
    std::sort(m_opaque.begin(), m_opaque.end(), [&](uint32_t a, uint32_t b) {
        float da = m_items[a].sortKey, db = m_items[b].sortKey;
        return da < db || (da == db && a < b);
    });
    std::sort(m_translucent.begin(), m_translucent.end(), [&](uint32_t a, uint32_t b) {
        float da = m_items[a].depth, db = m_items[b].depth;
        return da > db || (da == db && a < b);
    });
}

void GlRenderer::DrawItems(const std::vector<uint32_t>& order) {
    for (uint32_t index : order) {
        const DrawItem& item = m_items[index];
        const Renderer& r = *item.renderer;
        const LitProgram& lit = item.paint ? m_painted : m_lit;
        if (m_using != &lit) {
            glUseProgram(lit.program);
            m_using = &lit;
        }
        glUniformMatrix4fv(lit.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(lit.normal, 1, GL_FALSE, glm::value_ptr(item.normal));
        glUniform1f(lit.capOffset, item.capOffset);
        glUniform4f(lit.color, r.Color.r, r.Color.g, r.Color.b, std::min(r.Color.a, 1.f));
        glUniform3f(lit.emission, r.EmissionColor.r, r.EmissionColor.g, r.EmissionColor.b);
        if (item.paint) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, PaintTextureFor(*item.paint));
            glUniform1i(lit.uvPlane, r.Shape == Shape::Plane ? 2 : 1);
        }
        // What reaches behind the camera's plane gets the finest detail.
        int detail = item.depth > item.radius
                         ? ShapeMeshes::DetailFor(item.radius * m_pixelsPerUnit / item.depth)
                         : ShapeMeshes::kFinest;
        const MeshRange& mesh = m_shapes[detail][static_cast<int>(r.Shape)];
        // Closed shapes show only their outside, so their back faces are culled: that halves the
        // pixels a software rasteriser shades. Planes and quads stay two-sided. A mirrored matrix
        // turns the winding round.
        bool closed = r.Shape != Shape::Plane && r.Shape != Shape::Quad;
        glUniform1i(lit.twoSided, closed ? 0 : 1);
        if (closed) {
            glEnable(GL_CULL_FACE);
            glFrontFace(FrontWinding(glm::determinant(glm::mat3(item.model)) < 0));
        } else {
            glDisable(GL_CULL_FACE);
        }
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(mesh.first) * sizeof(uint32_t)));
        ++m_drawCalls;
        ++m_objectsDrawn;
    }
}

void GlRenderer::DrawParticles(const Camera& camera, const Matrix4& viewProj, uint32_t mask) {
    m_particleVerts.clear();
    Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    for (const ParticleItem& item : m_particleSystems) {
        if (!(item.layerBit & mask)) continue;
        const Color& tint = item.system->MaterialColor;
        for (const Particle& p : item.system->Particles()) {
            const Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
            if (color.a <= 0.002f || p.size <= 0) continue;
            Vector3 c = item.system->WorldPosition(p);
            Vector3 dx = right * (p.size * 0.5f), dy = up * (p.size * 0.5f);
            const Vector3 corners[4] = {c - dx - dy, c + dx - dy, c + dx + dy, c - dx + dy};
            static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                const Vector3& v = corners[k];
                m_particleVerts.insert(m_particleVerts.end(), {v.x, v.y, v.z, color.r, color.g, color.b,
                                                               color.a, kUv[k][0], kUv[k][1]});
            }
        }
    }
    if (m_particleVerts.empty()) return;
    glUseProgram(m_particleProgram);
    const Matrix4 glViewProj = ForGlDepth(viewProj, m_clipControl);
    glUniformMatrix4fv(m_particleViewProj, 1, GL_FALSE, glm::value_ptr(glViewProj));
    glBindVertexArray(m_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    size_t bytes = m_particleVerts.size() * sizeof(float);
    if (bytes > m_particleVboBytes) {
        m_particleVboBytes = std::max(bytes, m_particleVerts.capacity() * sizeof(float));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_particleVboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), m_particleVerts.data());
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_particleVerts.size() / kParticleFloats));
    ++m_drawCalls;
}

void GlRenderer::ShowPanel(const std::string& title, const std::string& detail, bool closable) {
    // Assigning into the kept strings reuses their storage frame after frame.
    m_panelTitle.assign(title);
    m_panelDetail.assign(detail);
    m_panelClosable = closable;
    m_panelShown = true;
}

void GlRenderer::DrawOverlay(float dt) {
    float w = float(Screen::Width()), h = float(Screen::Height());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(w, h);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = dt > 0 ? dt : 1.f / 60.f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();

    // Labels go under the UI: they belong to the scene.
    Camera* main = Camera::Main();
    if (!main && !m_cameras.empty()) main = m_cameras.front();
    if (main) {
        uint32_t mask = main->CullingMask;
        float unitHeight = 2 * std::tan(main->FieldOfView * 0.5f * Mathf::Deg2Rad);
        for (const LabelItem& item : m_labels) {
            if (!(item.layerBit & mask)) continue;
            Vector3 p = main->WorldToScreenPoint(item.label.position);
            if (p.z <= main->NearClip) continue;
            float pixels = item.label.characterSize / (p.z * unitHeight) * h;
            m_painter->DrawLabel(list, *item.label.text, Vector2(p), pixels, item.label.color, h);
        }
    }
    if (auto* ui = m_engine.GetSystem<UISystem>()) m_painter->DrawCanvases(*ui, list, h);
    if (m_panelShown) m_painter->DrawPanel(list, m_panelTitle, m_panelDetail, m_panelClosable, w, h);
    if (m_toastLeft > 0) {
        m_painter->DrawToast(list, m_toast, std::min(1.f, m_toastLeft / 0.3f), w, h);
        m_toastLeft -= io.DeltaTime;
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    m_drawCalls += ImGui::GetDrawData()->TotalIdxCount > 0 ? 1 : 0;
}

}  // namespace engine
