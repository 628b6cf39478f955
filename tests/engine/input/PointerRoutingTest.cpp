// UI pointer routing: blockers, click rules, drag threshold and targets, bubbling, draw order, and
// delivery while the game is paused.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using uitest::Recorder;
using uitest::UIFixture;

namespace {

using Log = std::vector<std::string>;

// Each test lays widgets out on a canvas, injects a pointer path and compares the shared log,
// where handlers append "Name:Event" in the order of delivery. Input takes effect on the next
// Step, so a gesture is written as command, Step, command, Step, while Tap covers a whole press
// and release. The log gathers over the whole test, so it is cleared wherever a new gesture is to
// be judged alone. Recorders also keep the event data, which lets the drag test check positions
// and targets.
class InputRouting : public UIFixture {};

TEST_F(InputRouting, BlockerAboveAWidgetSwallowsItsPress) {
    GameObject* button = Widget(canvas, "Button", {0, 0}, {200, 100});
    Record(button);
    GameObject* mask = FullScreen(canvas, "Mask");  // a later sibling: drawn on top

    Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());

    // The same mask no longer blocks once it stops being a target, by either switch.
    mask->GetComponent<Image>()->RaycastTarget = false;
    Tap(Px(0, 0));
    EXPECT_EQ(log, (Log{"Button:Down", "Button:Up", "Button:Click"}));

    log.clear();
    mask->GetComponent<Image>()->RaycastTarget = true;
    // RaycastTarget is back on, so only the CanvasGroup can be letting this tap through.
    mask->AddComponent<CanvasGroup>()->BlocksRaycasts = false;
    Tap(Px(0, 0));
    EXPECT_EQ(log, (Log{"Button:Down", "Button:Up", "Button:Click"}));

    log.clear();
    mask->SetActive(false);
    // Both switches are set to block again, which leaves the inactive object as the sole reason
    // the button gets its three events.
    mask->GetComponent<CanvasGroup>()->BlocksRaycasts = true;
    Tap(Px(0, 0));
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(InputRouting, ClickOnlyWhenReleasedOverThePressedWidget) {
    GameObject* a = Widget(canvas, "A", {-200, 0}, {200, 200});
    GameObject* b = Widget(canvas, "B", {200, 0}, {200, 200});
    Record(a);
    Record(b);

    struct Case {
        const char* name;
        std::vector<Vector2> path;  // moves between press (on A) and release (at the last point)
        Log expected;
    };
    // A release also moves the pointer. With a single-point path there is no separate move, yet
    // releasing on B, 400 px away, yields BeginDrag and Drag before Up. In "out and back" the
    // second Drag comes from the release, and A still gets its Click because it is both the
    // pressed widget and the drag target.
    const Case cases[] = {
        {"release on A", {Px(-200, 0)}, {"A:Down", "A:Up", "A:Click"}},
        {"release on B", {Px(200, 0)}, {"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:EndDrag"}},
        {"release on nothing", {Px(0, 500)}, {"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:EndDrag"}},
        {"out and back",
         {Px(200, 0), Px(-200, 0)},
         {"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Up", "A:Click", "A:EndDrag"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Input::Press(0, Px(-200, 0));
        Step();
        // Stops before the last point, which is kept for the release.
        for (size_t i = 0; i + 1 < c.path.size(); ++i) {
            Input::Move(0, c.path[i]);
            Step();
        }
        Input::Release(0, c.path.back());
        Step();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(InputRouting, DragBeginsAfterThresholdAndStaysWithItsTarget) {
    GameObject* w = Widget(canvas, "W", {0, 0}, {100, 100});
    Recorder* r = Record(w);

    Input::Press(3, Px(0, 0));
    Step();
    Input::Move(3, Px(9, 0));  // under the 10 px threshold
    Step();
    EXPECT_EQ(log, (Log{"W:Down"}));

    // The distance is measured from the press, not from the last move: sqrt(36 + 64) = 10. The
    // threshold is inclusive, and BeginDrag and the first Drag arrive in the same frame.
    Input::Move(3, Px(6, 8));  // exactly 10 px from the press
    Step();
    EXPECT_EQ(log, (Log{"W:Down", "W:BeginDrag", "W:Drag"}));
    EXPECT_EQ(r->events.back().pressPosition, Px(0, 0));
    EXPECT_EQ(r->events.back().pointerDrag, w);
    EXPECT_EQ(r->events.back().pointerId, 3);

    Input::Move(3, Px(600, 0));  // far off the widget
    Step();
    EXPECT_EQ(log.back(), "W:Drag");
    // The delta counts from the previous position: (600, 0) minus (6, 8) is (594, -8).
    EXPECT_EQ(r->events.back().delta, Vector2(594, -8));

    // Releasing where the pointer already is adds no further Drag, so Up follows directly.
    Input::Release(3, Px(600, 0));
    Step();
    EXPECT_EQ(log, (Log{"W:Down", "W:BeginDrag", "W:Drag", "W:Drag", "W:Up", "W:EndDrag"}));
    EXPECT_EQ(r->events.back().position, Px(600, 0));
}

// A scrolling list: takes drags only.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    // Must be set right after AddComponent, before any drag arrives, since the handlers use it
    // unchecked.
    Log* log = nullptr;
    void OnBeginDrag(const PointerEventData&) override { log->push_back("List:BeginDrag"); }
    void OnDrag(const PointerEventData&) override { log->push_back("List:Drag"); }
    void OnEndDrag(const PointerEventData&) override { log->push_back("List:EndDrag"); }
};

// The item handles no drags, so the drag goes to the list above it. Press target and drag target
// then differ, and that costs the item its click even though the pointer is released exactly where
// it was pressed.
TEST_F(InputRouting, DragTakenByAnAncestorCancelsTheChildsClick) {
    GameObject* list = Widget(canvas, "List", {0, 0}, {600, 600});
    list->AddComponent<DragOnly>()->log = &log;
    GameObject* item = Widget(list, "Item", {0, 0}, {100, 100});
    item->AddComponent<uitest::ClickOnly>()->log = &log;

    Tap(Px(0, 0));
    EXPECT_EQ(log, (Log{"Item:Click"}));

    log.clear();
    Input::Press(0, Px(0, 0));
    Step();
    Input::Move(0, Px(0, 30));
    Step();
    Input::Release(0, Px(0, 0));
    Step();
    EXPECT_EQ(log, (Log{"List:BeginDrag", "List:Drag", "List:Drag", "List:EndDrag"}));
}

TEST_F(InputRouting, EventsBubbleFromAPlainGraphicToItsHandler) {
    GameObject* button = Widget(canvas, "Button", {0, 0}, {300, 120});
    Record(button);
    // The label is as large as the button and lies over it, so the tap has to climb from the label
    // to its parent to be logged.
    GameObject* label = Widget(button, "Label", {0, 0}, {300, 120}, false);
    label->AddComponent<Text>()->String = "PLAY";

    Tap(Px(0, 0));
    EXPECT_EQ(log, (Log{"Button:Down", "Button:Up", "Button:Click"}));
}

TEST_F(InputRouting, TopmostCanvasAndSiblingTakeThePointer) {
    GameObject* low = Widget(canvas, "Low", {0, 0}, {200, 200});
    GameObject* high = Widget(canvas, "High", {50, 0}, {200, 200});
    Record(low);
    Record(high);
    Tap(Px(0, 0));
    EXPECT_EQ(log.front(), "High:Down");

    log.clear();
    // Moves High beneath Low without changing the layout; the tap point lies inside both, so only
    // sibling order decides.
    high->GetTransform().SetAsFirstSibling();
    Tap(Px(0, 0));
    EXPECT_EQ(log.front(), "Low:Down");

    // A second canvas with a higher sort order is over the first, whichever was made first.
    GameObject* popup = MakeCanvas("Popup", 5);
    Record(Widget(popup, "Dialog", {0, 0}, {100, 100}));
    canvas->GetComponent<Canvas>()->SortOrder = 3;
    log.clear();
    Tap(Px(0, 0));
    EXPECT_EQ(log.front(), "Dialog:Down");

    // Now 9 beats the popup's 5. Low answers rather than High because the sibling order changed
    // above still holds inside this canvas.
    canvas->GetComponent<Canvas>()->SortOrder = 9;
    log.clear();
    Tap(Px(0, 0));
    EXPECT_EQ(log.front(), "Low:Down");
}

TEST_F(InputRouting, EventsAreDeliveredAtTimeScaleZero) {
    Record(Widget(canvas, "Resume", {0, 0}, {200, 100}));
    // Set before the first Step, so the game clock can still read exactly zero at the end while
    // every event has been delivered.
    Time::SetTimeScale(0);
    Step();
    Input::Press(0, Px(0, 0));
    Step();
    Input::Move(0, Px(0, 40));
    Step();
    Input::Release(0, Px(0, 0));
    Step();
    EXPECT_EQ(log, (Log{"Resume:Down", "Resume:BeginDrag", "Resume:Drag", "Resume:Drag", "Resume:Up",
                        "Resume:Click", "Resume:EndDrag"}));
    EXPECT_EQ(engine->GetClock().time, 0);
}

// A disabled handler and an inactive object act differently. With the recorder off, Front's image
// is still hit, and events bubble to parents, not to the sibling behind, so Back hears nothing.
// Deactivating Front removes the image as well, and Back is reached.
TEST_F(InputRouting, InactiveOrDisabledHandlersAreSkipped) {
    GameObject* back = Widget(canvas, "Back", {0, 0}, {400, 400});
    Record(back);
    GameObject* front = Widget(canvas, "Front", {0, 0}, {100, 100});
    Recorder* r = Record(front);

    r->SetEnabled(false);  // the image still catches the press: a disabled handler makes it a blocker
    Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());

    front->SetActive(false);
    Tap(Px(0, 0));
    EXPECT_EQ(log.front(), "Back:Down");
}

TEST_F(InputRouting, DestroyedPressTargetGetsNoLaterEvents) {
    GameObject* w = Widget(canvas, "W", {0, 0}, {100, 100});
    Record(w);
    Input::Press(0, Px(0, 0));
    Step();
    engine->Destroy(w);
    // A full frame passes after Destroy, before the pointer moves again. The 50 px move would
    // otherwise start a drag, and the release would bring Up and Click.
    Step();
    Input::Move(0, Px(0, 50));
    Step();
    Input::Release(0, Px(0, 0));
    Step();
    EXPECT_EQ(log, (Log{"W:Down"}));
}

}  // namespace
