#pragma once
// Draws the scene into the current OpenGL 3.3 context at the end of every frame (the Render step):
// for each enabled camera by Depth, every active enabled Renderer as its lit primitive shape (opaque
// first, then the translucent ones far to near), the particles as camera-facing discs and the 3D text
// labels; then the screen-space UI over it through Dear ImGui. Cameras given a render texture in
// CameraTargets draw into it before all others; a camera given a blend material there reaches the
// screen through it. The 3D pass may run below the screen's resolution (SetSceneScale), the UI never
// does. The window driver and the render benchmark add it once a context is current
// (headless runs never have one) and call Shutdown before the context goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"
#include "engine/render/GlFontAtlas.h"
#include "engine/render/GlSceneTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeMeshes.h"

namespace engine {

class BlendPass;
class Camera;
class Engine;
class Paintable;
class ParticleSystem;
class Scene;
class UIPainter;

// A line of text standing in the world, as a label probe reports it.
struct WorldLabel {
    Vector3 position{0};
    const std::string* text = nullptr;
    float characterSize = 1;  // world units per line
    Color color = Color::White();
};

class GlRenderer : public EngineSystem {
  public:
    // Reports whether a component is a 3D text label; labels live in the game's code, so the game's
    // front end supplies this.
    using LabelProbe = std::function<bool(const Component&, WorldLabel&)>;

    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;

    // Frees the GL objects and ImGui; the context must still be current. Render does nothing after.
    void Shutdown();
    void SetLabelProbe(LabelProbe probe) { m_labelProbe = std::move(probe); }
    // Shows text at the bottom of the screen for some seconds of real time.
    void ShowToast(const std::string& text, float seconds);
    // A full-screen panel drawn over everything until hidden (the front end shows a playing ad so).
    void ShowPanel(const std::string& title, const std::string& detail, bool closable);
    void HidePanel() { m_panelShown = false; }

    // The 3D scene's resolution as a share of each side of the screen, 0.5 to 1: below 1 it is drawn
    // into a smaller image and stretched over the screen before the UI goes on at full size.
    void SetSceneScale(float scale);
    float SceneScale() const { return m_sceneScale; }

    void Render() override;
    void OnComponentRemoved(Component& component) override;

    // What the last frame drew, for tests and the benchmark.
    int DrawCalls() const { return m_drawCalls; }
    int ObjectsDrawn() const { return m_objectsDrawn; }
    // Paint textures sent to GL since start (each one when first drawn and after every change).
    int PaintTextureUploads() const { return m_textureUploads; }

  private:
    struct DrawItem {
        const Renderer* renderer;
        Matrix4 model;  // the object's world matrix times the shape's size
        glm::mat3 normal;
        Vector3 centre;
        float capOffset;
        float radius;  // of a round shape's cross-section, for its level of detail
        uint32_t layerBit;
        float depth;             // of its centre along the current camera's view
        float sortKey;           // the depth it is sorted by
        uint32_t group;          // the item whose depth an opaque item sorts by
        const Paintable* paint;  // its texture, drawn over the shape; such items blend like glass
        bool Opaque() const { return renderer->Color.a >= 1 && !paint; }
    };
    struct PaintTexture {
        const Paintable* paintable = nullptr;
        uint32_t texture = 0;
        uint32_t version = 0;
        int width = 0, height = 0;
    };
    struct LabelItem {
        WorldLabel label;
        uint32_t layerBit;
    };
    struct ParticleItem {
        const ParticleSystem* system;
        uint32_t layerBit;
    };

    void CreateGlObjects();
    void Collect();
    static constexpr uint32_t kNoGroup = UINT32_MAX;
    // group: the first item of the nearest ancestor that draws, which the subtree's items sort with.
    void CollectTree(const GameObject& go, uint32_t group);
    void DrawCameras();
    // targetHeight: the height in pixels of what the camera draws into.
    void DrawCamera(const Camera& camera, bool first, int targetHeight);
    struct LitProgram;
    void SetCameraUniforms(const LitProgram& lit, const Matrix4& viewProj, const Vector3& eye);
    // The items the camera sees, opaque near to far (fewer hidden pixels shaded) and translucent far
    // to near; ties in scene order. An opaque object's parts (every drawn object under one that
    // draws) sort as one by the top one's depth and so keep their order among themselves: parts
    // whose faces meet in one plane (a frame round a pane, a decal on a wall) show as the scene's
    // order makes them at equal depth.
    void SortItems(const Vector3& eye, const Vector3& forward, uint32_t mask);
    void DrawItems(const std::vector<uint32_t>& order);
    void DrawParticles(const Camera& camera, const Matrix4& viewProj, uint32_t mask);
    void DrawOverlay(float dt);
    // The GL texture of a paintable, uploaded again when it has changed.
    uint32_t PaintTextureFor(const Paintable& paint);
    bool m_panelShown = false;
    bool m_panelClosable = false;
    std::string m_panelTitle;
    std::string m_panelDetail;

    Engine& m_engine;
    bool m_live = false;
    bool m_clipControl = false;  // GL keeps depth in [0, 1] as glm's projection gives it
    GlFontAtlas m_fontAtlas;
    std::unique_ptr<UIPainter> m_painter;
    std::unique_ptr<BlendPass> m_blend;  // cameras drawing into textures or through a blend material
    LabelProbe m_labelProbe;

    uint32_t m_particleProgram = 0;
    uint32_t m_shapeVao = 0, m_shapeVbo = 0, m_shapeIbo = 0;
    uint32_t m_particleVao = 0, m_particleVbo = 0;
    size_t m_particleVboBytes = 0;
    struct MeshRange {
        uint32_t first = 0, count = 0;
    };
    MeshRange m_shapes[ShapeMeshes::kDetailLevels][ShapeMeshes::kShapeCount];
    float m_pixelsPerUnit = 1;  // on screen, of something one unit in front of the current camera
    int m_sceneHeight = 1;
    struct LitProgram {
        uint32_t program = 0;
        int model, normal, viewProj, capOffset, color, emission, lightDir, lightColor, ambient, eye, fog,
            fogColor, uvPlane, twoSided, paint;
    };
    LitProgram m_lit{}, m_painted{};  // plain shapes, and shapes with a paint texture over them
    const LitProgram* m_using = nullptr;
    int m_particleViewProj = -1;

    std::vector<Scene*> m_scenes;
    std::vector<DrawItem> m_items;
    std::vector<uint32_t> m_opaque, m_translucent;  // indices into m_items, in drawing order
    std::vector<LabelItem> m_labels;
    std::vector<ParticleItem> m_particleSystems;
    std::vector<float> m_particleVerts;
    std::vector<Camera*> m_cameras;
    std::vector<PaintTexture> m_paintTextures;
    float m_sceneScale = 1;
    GlSceneTarget m_sceneTarget;
    int m_textureUploads = 0;

    std::string m_toast;
    float m_toastLeft = 0;
    int m_drawCalls = 0;
    int m_objectsDrawn = 0;
};

}  // namespace engine
