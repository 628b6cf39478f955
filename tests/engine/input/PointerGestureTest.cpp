// Pointer gestures read through injected input: the drag delta frame by frame once past the
// threshold, a hold after its time without dragging, and swipes by direction and length.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/PointerGesture.h"

using namespace engine;

namespace {

// Polls the primary pointer once a frame, as the orbit camera does.
class GestureProbe : public Component {
  public:
    PointerGesture gesture;
    std::vector<Vector2> deltas;
    void Update() override {
        gesture.TrackPrimary();
        if (gesture.IsDown()) deltas.push_back(gesture.DragDelta());
    }
};

class PointerGestureTest : public EngineFixture {
  protected:
    GestureProbe& Probe() { return *engine->CreateGameObject("Probe")->AddComponent<GestureProbe>(); }
};

TEST_F(PointerGestureTest, DragDeltaFollowsEachMoveAndDraggingStartsPastTheThreshold) {
    GestureProbe& p = Probe();
    Input::Press(3, {100, 100});
    Step();
    EXPECT_TRUE(p.gesture.WasPressed());
    Input::Move(3, {104, 103});  // 5 px: not yet a drag
    Step();
    EXPECT_FALSE(p.gesture.IsDragging());
    Input::Move(3, {120, 90});
    Step();
    EXPECT_TRUE(p.gesture.IsDragging());
    Step();  // no move: no delta, still dragging
    EXPECT_EQ(p.deltas, (std::vector<Vector2>{{0, 0}, {4, 3}, {16, -13}, {0, 0}}));
    EXPECT_EQ(p.gesture.TotalDelta(), Vector2(20, -10));
    Input::Release(3, {130, 90});
    Step();
    EXPECT_TRUE(p.gesture.WasReleased());
    EXPECT_FALSE(p.gesture.IsDown());
    EXPECT_EQ(p.gesture.LastSwipe().Delta, Vector2(30, -10));
    Step();
    EXPECT_FALSE(p.gesture.WasReleased());
}

TEST_F(PointerGestureTest, HoldCountsRealTimeEvenWhilePausedAndADragIsNoHold) {
    GestureProbe& p = Probe();
    p.gesture.HoldTime = 0.5f;
    Time::SetTimeScale(0);
    Input::Press(0, {300, 300});
    Step();
    const double pressed = Time::RealtimeSinceStartup();
    Step(20);  // 0.33 s
    EXPECT_FALSE(p.gesture.IsHolding(Time::RealtimeSinceStartup()));
    Step(11);
    EXPECT_TRUE(p.gesture.IsHolding(Time::RealtimeSinceStartup()));
    EXPECT_NEAR(p.gesture.HeldSeconds(Time::RealtimeSinceStartup()), Time::RealtimeSinceStartup() - pressed,
                1e-6);
    Input::Move(0, {300, 340});
    Step();
    EXPECT_FALSE(p.gesture.IsHolding(Time::RealtimeSinceStartup()));
    Input::Release(0, {300, 340});
    Step();
    EXPECT_NEAR(p.gesture.LastPressSeconds(), 33.f / 60.f, 1e-3);
    Time::SetTimeScale(1);
}

TEST(Swipe, DirectionByTheLargerAxisOnlyPastTheThreshold) {
    struct Case {
        Vector2 from, to;
        float minLength;
        SwipeDirection expected;
    };
    const Case cases[] = {
        {{0, 0}, {50, 10}, 40, SwipeDirection::Right},  {{0, 0}, {-50, 10}, 40, SwipeDirection::Left},
        {{0, 0}, {10, 60}, 40, SwipeDirection::Up},     {{0, 0}, {-10, -60}, 40, SwipeDirection::Down},
        {{0, 0}, {30, 20}, 40, SwipeDirection::None},    // 36 px: too short
        {{0, 0}, {40, 0}, 40, SwipeDirection::None},     // exactly the threshold is not past it
        {{0, 0}, {30, -30}, 40, SwipeDirection::Right},  // a tie reads as horizontal
    };
    for (const Case& c : cases)
        EXPECT_EQ(Swipe::Between(c.from, c.to).Direction(c.minLength), c.expected) << c.to.x << "," << c.to.y;
    // On screen, lengths are fractions of the width and the height.
    const Swipe s = Swipe::OnScreen({540, 960}, {432, 960}, {1080, 1920});
    EXPECT_NEAR(s.Delta.x, -0.1f, 1e-6f);
    EXPECT_FALSE(s.Exceeds(0.1f));
    EXPECT_EQ(Swipe::OnScreen({540, 960}, {420, 960}, {1080, 1920}).Direction(0.1f), SwipeDirection::Left);
}

}  // namespace
