/*
 * Works out where a UI object lies on screen by climbing to a root canvas or the top of the
 * hierarchy, then composing one child frame per level on the way back. No frame is kept, so a
 * query sees the current fields and costs a step per ancestor. The setters change only SizeDelta
 * and AnchoredPosition, from which the next query lays out again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_TYPE(RectTransform, void, "RectTransform") {
    type.Field("AnchorMin", &RectTransform::AnchorMin);
    type.Field("AnchorMax", &RectTransform::AnchorMax);
    type.Field("Pivot", &RectTransform::Pivot);
    type.Field("AnchoredPosition", &RectTransform::AnchoredPosition);
    type.Field("SizeDelta", &RectTransform::SizeDelta);
}

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size 100 and position
// 0, changing the offset from -50 to -30 gives size 80 and position 10, so OffsetMax stays 10 + 40
// = 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - OffsetMin();
    SizeDelta -= offset;
    AnchoredPosition += offset * (Vector2(1) - Pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - OffsetMax();
    SizeDelta += offset;
    AnchoredPosition += offset * Pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = 0;
    if (Transform* parent = GetTransform().Parent()) parentSize = FrameOf(*parent).Local.Size()[i];
    // Inverts the size rule of ChildFrame: in a parent 400 wide with anchors 0 and 1, a size of
    // 300 needs a delta of -100.
    SizeDelta[i] = size - parentSize * (AnchorMax[i] - AnchorMin[i]);
}

UIFrame RectTransform::Frame() const {
    return FrameOf(GetTransform());
}

UIFrame RectTransform::RootFrame(const Canvas& canvas) {
    Vector2 screen{float(Screen::Width()), float(Screen::Height())};
    float s = canvas.ScaleFactor();
    Vector2 size = screen / s;
    UIFrame f;
    f.Origin = screen * 0.5f;
    f.Scale = Vector2(s);
    f.Local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return f;
}

UIFrame RectTransform::ChildFrame(const UIFrame& parent, const RectTransform* rect,
                                  const Transform& transform) {
    if (!rect) return parent;
    Vector2 parentMin = parent.Local.Min(), parentSize = parent.Local.Size();
    Vector2 refMin = parentMin + rect->AnchorMin * parentSize;
    Vector2 refMax = parentMin + rect->AnchorMax * parentSize;
    Vector2 size = refMax - refMin + rect->SizeDelta;
    Vector2 pivotPos = refMin + (refMax - refMin) * rect->Pivot + rect->AnchoredPosition;
    const Vector3& scale = transform.LocalScale();
    UIFrame f;
    // Only the parent's scale moves the pivot; the object's own scale enters Scale alone.
    f.Origin = parent.Origin + parent.Scale * pivotPos;
    f.Scale = parent.Scale * Vector2(scale.x, scale.y);
    f.Local = {-rect->Pivot.x * size.x, -rect->Pivot.y * size.y, size.x, size.y};
    return f;
}

UIFrame RectTransform::FrameOf(const Transform& transform) {
    const GameObject& go = transform.GetGameObject();
    // A canvas that is not a root falls through and is laid out like an ordinary child.
    if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return RootFrame(*canvas);
    UIFrame parent;
    if (const Transform* p = transform.Parent()) {
        parent = FrameOf(*p);
    } else {
        Vector2 screen{float(Screen::Width()), float(Screen::Height())};
        parent.Origin = screen * 0.5f;
        parent.Local = {-screen.x * 0.5f, -screen.y * 0.5f, screen.x, screen.y};
    }
    return ChildFrame(parent, go.GetComponent<RectTransform>(), transform);
}

}  // namespace engine
