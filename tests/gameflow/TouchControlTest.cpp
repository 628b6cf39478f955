// The touch relay reads the pointer that pressed it as a gesture, through the real pointer routing.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameflow/TouchControl.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// Feeds one pointer's press, move and release through Input, stepping after each so that the touch
// area's gesture has taken it in before it is read.
class TouchControlTest : public uitest::UIFixture {};

TEST_F(TouchControlTest, AreaSeesTheDragHoldAndSwipeOfItsPointer) {
    GameObject* area = FullScreen(canvas, "TouchArea");
    auto* touch = area->AddComponent<TouchControl>();
    Input::Press(2, Px(0, 0));
    // The finger rests here for forty steps, since the hold is read before any move.
    Step(40);
    EXPECT_TRUE(touch->Gesture().IsDown());
    EXPECT_TRUE(touch->Gesture().IsHolding(Time::RealtimeSinceStartup()));
    Input::Move(2, Px(-300, 20));
    Step();
    EXPECT_TRUE(touch->Gesture().IsDragging());
    EXPECT_EQ(touch->Gesture().DragDelta(), Vector2(-300, 20));
    Input::Release(2, Px(-320, 20));
    Step();
    EXPECT_FALSE(touch->Gesture().IsDown());
    // Press to release spans (-320, 20), mostly along negative x, hence Left.
    EXPECT_EQ(touch->Gesture().LastSwipe().Direction(100), SwipeDirection::Left);
}

}  // namespace
