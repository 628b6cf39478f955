// Rect layout: anchors, pivots, offsets and local scale, on the reference screen and on a wider one
// where the scaler changes the canvas units.

#include <gtest/gtest.h>

#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::UIFixture;

namespace {

class UIRectTransform : public UIFixture {};

// Compares with a small tolerance, as the layout is computed in floats; the text tells which case
// and screen size failed.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3) << what;
    EXPECT_NEAR(r.y, y, 1e-3) << what;
    EXPECT_NEAR(r.width, w, 1e-3) << what;
    EXPECT_NEAR(r.height, h, 1e-3) << what;
}

TEST_F(UIRectTransform, AnchorsAndPivotsAtTwoScreenSizes) {
    // The size of a rect is the anchor span plus the size delta, and its pivot sits at the anchor
    // point plus the position. For the top-right case the pivot is at (1080 - 20, 1920 - 30) =
    // (1060, 1890), and taking off 100 x 50 gives the corner (960, 1840). On the wide screen the
    // canvas is 960 units high, so the corner is (960, 880) in units and (1920, 1760) in pixels.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Rect atReference;  // 1080 x 1920, scale 1
        Rect atWide;       // 2160 x 1920 matched on width: scale 2, canvas 1080 x 960 units
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100},
         {880, 860, 400, 200}},
        {"top-right corner, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {100, 50},
         {960, 1840, 100, 50},
         {1920, 1760, 200, 100}},
        {"stretched across the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {-40, 120},
         {20, 10, 1040, 120},
         {40, 20, 2080, 240}},
        {"full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}, {0, 0, 2160, 1920}},
    };
    // At 0 the scale follows the width alone: 2160 / 1080 = 2, whatever the height.
    canvas->GetComponent<CanvasScaler>()->MatchWidthOrHeight = 0;
    for (const Case& c : cases) {
        GameObject* go = Widget(canvas, c.name, c.pos, c.size);
        auto* rt = go->GetComponent<RectTransform>();
        rt->AnchorMin = c.anchorMin;
        rt->AnchorMax = c.anchorMax;
        rt->Pivot = c.pivot;
        // The previous round left the wide size behind, so the reference size is set again. No
        // step follows either change; ScreenRect must reflect the new size straight away.
        Screen::SetSize(1080, 1920);
        ExpectRect(rt->ScreenRect(), c.atReference.x, c.atReference.y, c.atReference.width,
                   c.atReference.height, std::string(c.name) + " at 1080x1920");
        Screen::SetSize(2160, 1920);
        ExpectRect(rt->ScreenRect(), c.atWide.x, c.atWide.y, c.atWide.width, c.atWide.height,
                   std::string(c.name) + " at 2160x1920");
    }
}

TEST_F(UIRectTransform, MatchHeightScalesByTheHeightRatio) {
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->MatchWidthOrHeight = 1;
    Screen::SetSize(720, 960);  // half the reference height
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    scaler->MatchWidthOrHeight = 0.5f;  // geometric blend of 720/1080 and 960/1920
    // The geometric blend is sqrt(0.6667 * 0.5), about 0.577. A plain average would give 0.583,
    // well outside the tolerance.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), std::sqrt((720.f / 1080) * 0.5f), 1e-5);
}

TEST_F(UIRectTransform, NestedRectsAndLocalScale) {
    // The panel's centre is at (640, 960), so it covers x from 440 to 840 and y from 760 to 1160.
    GameObject* panel = Widget(canvas, "Panel", {100, 0}, {400, 400});
    GameObject* child = Widget(panel, "Child", {0, 0}, {0, 0});
    auto* rt = child->GetComponent<RectTransform>();
    // With a zero size delta the child takes exactly the span of its anchors: half of the panel's
    // width and its full height.
    rt->AnchorMin = {0, 0};
    rt->AnchorMax = {0.5f, 1};
    ExpectRect(rt->ScreenRect(), 440, 760, 200, 400, "left half of the panel");
    EXPECT_EQ(rt->Size(), Vector2(200, 400));

    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // about the panel's centre (640, 960)
    // The corner moves halfway towards the panel's centre: 640 - 200 / 2 = 540 and 960 - 200 / 2 =
    // 860.
    ExpectRect(rt->ScreenRect(), 540, 860, 100, 200, "scaled with the panel");
    // The minimum corner counts as inside, so rects that share an edge do not both claim a point
    // on it.
    EXPECT_TRUE(rt->ContainsScreenPoint({540, 860}));
    EXPECT_FALSE(rt->ContainsScreenPoint({640, 900}));  // the max edge belongs to the neighbour
}

TEST_F(UIRectTransform, OffsetsMoveOneCornerOnly) {
    GameObject* go = Widget(canvas, "Bar", {0, 0}, {0, 100});
    auto* rt = go->GetComponent<RectTransform>();
    rt->AnchorMin = {0, 1};
    rt->AnchorMax = {1, 1};
    rt->Pivot = {0.5f, 1};
    // Offsets are measured from the anchors to the rect's corners. Both anchors lie on the top
    // edge, so the lower corner is 100 below them and the upper corner is on them.
    EXPECT_EQ(rt->OffsetMin(), Vector2(0, -100));
    EXPECT_EQ(rt->OffsetMax(), Vector2(0, 0));

    // Lowering the top by 44 units (a notch) keeps the bottom where it was.
    rt->SetOffsetMax(rt->OffsetMax() - Vector2(0, 44));
    EXPECT_EQ(rt->OffsetMax(), Vector2(0, -44));
    EXPECT_EQ(rt->OffsetMin(), Vector2(0, -100));
    // The bottom stays at 1920 - 100 = 1820, and the height shrinks to 100 - 44 = 56.
    ExpectRect(rt->ScreenRect(), 0, 1820, 1080, 56, "after the notch");

    rt->SetOffsetMin({30, -200});
    EXPECT_EQ(rt->OffsetMin(), Vector2(30, -200));
    EXPECT_EQ(rt->OffsetMax(), Vector2(0, -44));

    // The anchors span the full 1080 units, so a width of 500 needs a horizontal size delta of
    // -580, not 500.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->Size().x, 500);
}

}  // namespace
