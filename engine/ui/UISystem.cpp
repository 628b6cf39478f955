/*
 * Collects canvases, ranks them for drawing and walks them in reverse to find what lies under a
 * point. Raycast starts a frame at each root and hands it down through HitTree, so a rectangle is
 * laid out from its parent's frame without climbing the hierarchy again. Ranking reuses two member
 * vectors, while the sprite atlas is filled separately on first request.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(UISystem, 150);

UISystem::UISystem(Engine& engine) : m_engine(engine) {
    m_canvases.reserve(32);
    m_sortScratch.reserve(32);
    m_sorted.reserve(32);
}

void UISystem::AddCanvas(Canvas* canvas) {
    // Sequence numbers only grow, so a canvas removed and added again goes on top of its equals.
    m_canvases.push_back({canvas, m_nextSequence++});
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(m_canvases, [canvas](const Entry& e) { return e.canvas == canvas; });
}

// The returned reference is to m_sorted, which the next call, including one made by Raycast,
// overwrites.
const std::vector<Canvas*>& UISystem::SortedCanvases() {
    // Sorted on every call: sort orders and cameras are plain fields that game code may change.
    m_sortScratch.clear();
    for (const Entry& e : m_canvases)
        if (!e.canvas->IsDestroyed() && e.canvas->IsActiveAndEnabled() && e.canvas->IsRootCanvas())
            m_sortScratch.push_back(e);
    std::sort(m_sortScratch.begin(), m_sortScratch.end(), [](const Entry& a, const Entry& b) {
        bool camA = a.canvas->IsCameraCanvas(), camB = b.canvas->IsCameraCanvas();
        if (camA != camB) return camA;  // camera canvases below overlays
        // Here both are camera canvases or neither is, so testing camA covers both WorldCamera
        // reads. Depth outranks SortOrder: depth 0 with order 5 lies below depth 1 with order 0.
        if (camA && a.canvas->WorldCamera->Depth != b.canvas->WorldCamera->Depth)
            return a.canvas->WorldCamera->Depth < b.canvas->WorldCamera->Depth;
        if (a.canvas->SortOrder != b.canvas->SortOrder) return a.canvas->SortOrder < b.canvas->SortOrder;
        // std::sort is not stable, so the sequence is needed to keep equals in the order they were
        // added.
        return a.sequence < b.sequence;
    });
    m_sorted.clear();
    for (const Entry& e : m_sortScratch) m_sorted.push_back(e.canvas);
    return m_sorted;
}

bool UISystem::Raycast(const Vector2& screenPoint, UIHit& hit) {
    hit = UIHit{};
    const std::vector<Canvas*>& canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const Transform& root = canvas->GetTransform();
        // HitTree looks only at groups below the root, so the root is checked here.
        if (!CanvasGroup::AllowsRaycasts(root)) continue;
        UIFrame frame = RectTransform::RootFrame(*canvas);
        if (HitTree(root, frame, screenPoint, hit) ||
            HitSelf(canvas->GetGameObject().GetComponent<Graphic>(), frame, screenPoint, hit)) {
            hit.canvas = canvas;
            return true;
        }
    }
    return false;
}

namespace {
// The UI parts of one object in a single pass; exact type checks first, as they are cheap.
struct NodeParts {
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
};
// The first component of each kind wins. Comparing typeid finds a RectTransform because that class
// is final; a graphic may be of a derived class and needs the cast.
NodeParts PartsOf(const GameObject& go) {
    NodeParts parts;
    for (auto& c : go.Components()) {
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform)) {
            if (!parts.rect) parts.rect = static_cast<const RectTransform*>(c.get());
        } else if (type == typeid(CanvasGroup)) {
            if (!parts.group) parts.group = static_cast<const CanvasGroup*>(c.get());
        } else if (!parts.graphic) {
            parts.graphic = ComponentCast<Graphic>(c.get());
        }
    }
    return parts;
}
}  // namespace

bool UISystem::HitTree(const Transform& t, const UIFrame& frame, const Vector2& point, UIHit& hit) const {
    const auto& children = t.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Transform& child = **it;
        const GameObject& go = child.GetGameObject();
        if (!go.ActiveInHierarchy() || go.IsDestroyed()) continue;
        NodeParts parts = PartsOf(go);
        // Skipping here drops the whole subtree, so a group further down cannot take hits back.
        if (parts.group && parts.group->IsEnabled() && !parts.group->BlocksRaycasts) continue;
        UIFrame childFrame = RectTransform::ChildFrame(frame, parts.rect, child);
        // The child's rectangle does not limit its descendants: one that sticks out of it can
        // still be hit.
        if (HitTree(child, childFrame, point, hit)) return true;
        if (HitSelf(parts.graphic, childFrame, point, hit)) return true;
    }
    return false;
}

bool UISystem::HitSelf(Graphic* g, const UIFrame& frame, const Vector2& point, UIHit& hit) {
    if (!g || !g->RaycastTarget || !g->IsEnabled() || !frame.ScreenRect().Contains(point)) return false;
    hit.graphic = g;
    hit.gameObject = &g->GetGameObject();
    return true;
}

SpriteAtlas& UISystem::Sprites() {
    if (!m_spritesLoaded) {
        // Set before loading, so the load is tried only once, even if it throws.
        m_spritesLoaded = true;
        m_sprites.Load(m_engine.GetContent());
    }
    return m_sprites;
}

}  // namespace engine
