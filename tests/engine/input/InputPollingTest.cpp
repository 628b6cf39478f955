// Polled input: touch phases frame by frame, the mouse and touch views of one pointer model, axes,
// the same-frame press/release rule, and the finger-up broadcast.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// Each test queues pointer commands through Input, runs a frame with Step, then reads the polled
// state that the frame produced. The order matters: a command shows up only after the next Step,
// and per-frame values such as phases, button edges and axes must be read before another Step
// replaces them. The finger-up broadcast is checked the same way, through a listener that collects
// fingers in a local vector.
class InputPolling : public EngineFixture {};

TEST_F(InputPolling, TouchPhasesFollowTheInjectedCommands) {
    struct FrameCase {
        // An empty command injects nothing, so a finger that is down must turn Stationary by
        // itself, and an ended one must vanish on the next frame.
        const char* command;  // injected before the frame
        Vector2 at;
        int touches;
        TouchPhase phase;
        Vector2 delta;
    };
    // Deltas run from the previous frame's position: (100, 200) to (130, 160) gives (30, -40). The
    // release carries its own position, so the Ended row still reports 10 px of movement and still
    // counts as one touch. In the last row phase and delta are placeholders, since no touch is
    // left to compare.
    const FrameCase frames[] = {
        {"press", {100, 200}, 1, TouchPhase::Began, {0, 0}},
        {"", {}, 1, TouchPhase::Stationary, {0, 0}},
        {"move", {130, 160}, 1, TouchPhase::Moved, {30, -40}},
        {"move", {130, 160}, 1, TouchPhase::Stationary, {0, 0}},  // a move to the same spot is no move
        {"release", {140, 160}, 1, TouchPhase::Ended, {10, 0}},
        {"", {}, 0, TouchPhase::Ended, {0, 0}},
    };
    int frame = 0;
    for (const FrameCase& f : frames) {
        std::string cmd = f.command;
        if (cmd == "press") Input::Press(7, f.at);
        if (cmd == "move") Input::Move(7, f.at);
        if (cmd == "release") Input::Release(7, f.at);
        Step();
        ASSERT_EQ(Input::TouchCount(), f.touches) << "frame " << frame;
        if (f.touches) {
            Touch t = Input::GetTouch(0);
            EXPECT_EQ(t.fingerId, 7);
            EXPECT_EQ(t.phase, f.phase) << "frame " << frame;
            EXPECT_EQ(t.deltaPosition, f.delta) << "frame " << frame;
        }
        ++frame;
    }
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// Four commands queued together are spread over three frames. The release may not share a frame
// with its press, or polling code would miss one of the two, and the second press waits behind the
// release so that the order is kept.
TEST_F(InputPolling, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    Input::Press(0, {10, 10});
    Input::Move(0, {20, 10});
    Input::Release(0, {30, 10});
    Input::Press(0, {500, 500});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 10));  // the move joins the press's frame
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 10));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 500));
}

TEST_F(InputPolling, FirstTouchIsTheMouseButtonAndTheMouseIsATouch) {
    Input::Press(4, {100, 100});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 100));

    // A second finger is a touch, not the mouse.
    Input::Press(5, {900, 900});
    // Only finger 4 drives the mouse view: its 10 px step sets Mouse X, while finger 5 landing at
    // (900, 900) disturbs neither the position nor the axes.
    Input::Move(4, {110, 100});
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(110, 100));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10 * Input::AxisSensitivity);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);

    Input::Release(4, {110, 100});
    Input::Release(5, {900, 900});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Ended touches are still counted in the frame of their release, so it takes one more frame
    // for the count to reach zero.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    // The mouse hovers without being a touch, and is one while its button is held.
    Input::Move(Input::MouseId, {300, 40});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(300, 40));
    Input::Press(Input::MouseId, {300, 40});
    Input::Scroll(2);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MouseId);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2 * Input::AxisSensitivity);
    // Scroll belongs to a single frame: with no new Scroll call the axis falls back to zero,
    // though the button is still held.
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputPolling, FingerUpReportsStartAndEndAnywhereEvenWhenPaused) {
    std::vector<Finger> ups;
    int handle = Input::AddFingerUpListener([&](const Finger& f) { ups.push_back(f); });
    Time::SetTimeScale(0);
    Input::Press(2, {100, 900});
    Step();
    // The move in between separates the press position from the last one, so the start reported on
    // release must be the stored press point, (100, 900).
    Input::Move(2, {400, 950});
    Step();
    Input::Release(2, {700, 1000});
    Step();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].Index, 2);
    EXPECT_EQ(ups[0].StartScreenPosition, Vector2(100, 900));
    EXPECT_EQ(ups[0].ScreenPosition, Vector2(700, 1000));
    // Press and release are two frames of 1/60 s apart. Age still grows at time scale 0, so it
    // runs on unscaled time.
    EXPECT_NEAR(ups[0].Age, 2 / 60.f, 1e-4);

    // A cancelled touch was not lifted by the player.
    Input::Press(3, {1, 1});
    Step();
    Input::Cancel(3);
    Step();
    EXPECT_EQ(ups.size(), 1u);

    // Once the handle is removed, a complete press and release must leave the count at one.
    Input::RemoveFingerUpListener(handle);
    Input::Press(2, {1, 1});
    Step();
    Input::Release(2, {1, 1});
    Step();
    EXPECT_EQ(ups.size(), 1u);
}

}  // namespace
