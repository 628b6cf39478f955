#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta, in canvas units. The root canvas's rectangle is the screen
// divided by the canvas's scale factor, so sizes given in units follow the reference resolution.
// Widgets, hit testing and the renderer read the resulting screen rectangle in pixels; the object's
// Transform local scale scales the rectangle about its pivot (rotation is not applied).

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: min corner and size. Contains includes the min edges and excludes the
// max edges, so that two touching rectangles never both contain a point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    static Rect MinMax(const Vector2& a, const Vector2& b) {
        Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

// Where a rectangle lies on screen: screen = Origin + Scale * local, with local in the object's own
// units relative to its pivot.
struct UIFrame {
    Vector2 Origin{0};
    Vector2 Scale{1};
    Rect Local;
    Rect ScreenRect() const {
        return Rect::MinMax(Origin + Scale * Local.Min(), Origin + Scale * Local.Max());
    }
};

class RectTransform final : public Component {
  public:
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition{0, 0};
    Vector2 SizeDelta{100, 100};

    enum class Axis { Horizontal, Vertical };

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    Vector2 OffsetMax() const { return AnchoredPosition + SizeDelta * (Vector2(1) - Pivot); }
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    // Resizes along one axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In canvas units, relative to the pivot.
    Rect GetRect() const { return Frame().Local; }
    Vector2 Size() const { return GetRect().Size(); }
    // In screen pixels.
    Rect ScreenRect() const { return Frame().ScreenRect(); }
    bool ContainsScreenPoint(const Vector2& screenPoint) const { return ScreenRect().Contains(screenPoint); }
    UIFrame Frame() const;

    // Layout steps shared with hit testing, which walks a whole canvas top-down.
    static UIFrame RootFrame(const Canvas& canvas);
    static UIFrame ChildFrame(const UIFrame& parent, const RectTransform* rect, const Transform& transform);
    // The frame of any object: a root canvas gets the screen, an object without a RectTransform
    // shares its parent's frame, and a rectangle outside any canvas lays out inside the screen.
    static UIFrame FrameOf(const Transform& transform);
};

}  // namespace engine
