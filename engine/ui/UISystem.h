#pragma once
// Keeps the root canvases and the sprite atlas, and answers the UI hit test: the topmost
// raycast-target graphic under a screen point. Canvases add themselves while enabled; input routing,
// the renderer and game code (through Image) ask it.
//
// Order, topmost first: overlay canvases over camera canvases; camera canvases by their camera's
// Depth, then SortOrder; overlay canvases by SortOrder; equal ranks by the order they were switched
// on (later on top). Inside a canvas later siblings are over earlier ones and children over their
// parent. A disabled graphic, an inactive object or a CanvasGroup that does not block raycasts takes
// no hits.

#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

class Canvas;
class Graphic;
class Engine;
class Transform;
struct UIFrame;

struct UIHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
};

class UISystem : public EngineSystem {
  public:
    explicit UISystem(Engine& engine);

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Root canvases in draw order, bottom first.
    const std::vector<Canvas*>& SortedCanvases();

    bool Raycast(const Vector2& screenPoint, UIHit& hit);

    // Loaded from content on first use.
    SpriteAtlas& Sprites();

  private:
    // Children topmost first, each subtree before its own graphic.
    bool HitTree(const Transform& t, const UIFrame& frame, const Vector2& point, UIHit& hit) const;
    static bool HitSelf(Graphic* g, const UIFrame& frame, const Vector2& point, UIHit& hit);

    Engine& m_engine;
    struct Entry {
        Canvas* canvas;
        uint64_t sequence;
    };
    std::vector<Entry> m_canvases;
    std::vector<Entry> m_sortScratch;
    std::vector<Canvas*> m_sorted;
    uint64_t m_nextSequence = 1;
    SpriteAtlas m_sprites;
    bool m_spritesLoaded = false;
};

}  // namespace engine
