// Routines and delayed calls: when waits resume, what holds them, and what stops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

class Host : public engine::Component {
public:
    std::vector<std::string> log;
    int pings = 0;
    bool ready = false;

    // Each entry carries the frame number at which its wait ended, so the test can check the exact
    // frame as well as the order.
    engine::Routine Steps() {
        log.push_back("begin@" + std::to_string(engine::Time::FrameCount()));
        co_await engine::NextFrame();
        log.push_back("frame@" + std::to_string(engine::Time::FrameCount()));
        co_await engine::WaitSeconds(0.5f);
        log.push_back("half@" + std::to_string(engine::Time::FrameCount()));
        // Inner begins in the same frame, right after "half", and this routine goes on once Inner
        // has finished.
        co_await Inner();
        co_await engine::WaitUntil([this] { return ready; });
        log.push_back("ready@" + std::to_string(engine::Time::FrameCount()));
    }
    engine::Routine Inner() {
        log.push_back("inner");
        co_await engine::NextFrame();
        log.push_back("inner-done");
    }
    engine::Routine Forever() {
        for (;;) {
            // Counts before waiting, so starting the routine already adds one ping.
            ++pings;
            co_await engine::NextFrame();
        }
    }
    engine::Routine RealWait() {
        co_await engine::WaitRealSeconds(0.25f);
        log.push_back("real");
    }
    engine::Routine Thrower() {
        // Waits first, so the exception comes out of a later frame and not out of StartRoutine.
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
    void Ping() { ++pings; }
};

// Invoke, InvokeRepeating and CallOperation find Ping by this name.
ENGINE_REGISTER_TYPE(Host, void, "TestRoutineHost") { type.Operation("Ping", &Host::Ping); }

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, WaitsResumeInOrderAtTheirFrames) {
    auto* h = engine->CreateGameObject("h")->AddComponent<Host>();
    Step();  // frame 1
    h->StartRoutine(h->Steps());
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin@1"}));  // runs up to its first wait at once
    Step();
    EXPECT_EQ(h->log.back(), "frame@2");
    // 0.5 s from frame 2 is reached at frame 32 (30 frames of 1/60 s).
    Step(29);
    EXPECT_EQ(h->log.back(), "frame@2");
    Step();
    // Frame 32 logs two entries: the end of the half second, then the start of Inner, which is why
    // "half@32" is looked up by index.
    EXPECT_EQ(h->log.back(), "inner");
    EXPECT_EQ(h->log[2], "half@32");
    Step();
    EXPECT_EQ(h->log.back(), "inner-done");
    // Inner ended at frame 33, so these steps reach frame 36 with the condition still false. It is
    // set between frames and noticed at 37.
    Step(3);
    h->ready = true;
    Step();
    EXPECT_EQ(h->log.back(), "ready@37");
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotFramesOrRealTime) {
    auto* h = engine->CreateGameObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Steps());
    h->StartRoutine(h->RealWait());
    Step();
    engine::Time::SetTimeScale(0);
    // Frames and real time go on, so the real wait of 0.25 s ends, while the half second begun at
    // frame 1 makes no progress.
    Step(120);
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin@0", "frame@1", "real"}));
    engine::Time::SetTimeScale(1);
    // The full 30 frames are still needed, as none of the wait was used up at scale zero.
    Step(30);
    EXPECT_EQ(h->log.back(), "inner");
}

TEST_F(RoutineTest, StopRoutineDisableAndDestroyEachStopIt) {
    auto* h = engine->CreateGameObject("h")->AddComponent<Host>();
    auto handle = h->StartRoutine(h->Forever());
    Step(3);
    // One ping at the start and one for each of three frames.
    EXPECT_EQ(h->pings, 4);
    h->StopRoutine(handle);
    Step(3);
    EXPECT_EQ(h->pings, 4);

    h->StartRoutine(h->Forever());
    // Switching the object off drops the routine, and switching it on does not bring it back: the
    // ping made at the start takes 4 to 5, and the three frames add none.
    h->GetGameObject().SetActive(false);
    h->GetGameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(h->pings, 5);

    h->StartRoutine(h->Forever());
    engine->Destroy(&h->GetGameObject());
    Step(3);
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameThatResumedIt) {
    auto* h = engine->CreateGameObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Thrower());
    EXPECT_THROW(Step(), std::runtime_error);
    // The routine is removed even though it threw, so a later frame does not resume it.
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunOnGameTimeAndCancel) {
    auto* h = engine->CreateGameObject("h")->AddComponent<Host>();
    // A delay of zero still waits for a frame; the count is 0 until the first Step.
    h->Invoke("Ping", 0);  // next frame
    h->Invoke("Ping", 1.0f);
    h->Invoke("Ping", 1.0f);  // two pending calls of one operation are both kept
    EXPECT_TRUE(h->IsInvoking("Ping"));
    EXPECT_EQ(h->pings, 0);
    Step();
    EXPECT_EQ(h->pings, 1);
    engine::Time::SetTimeScale(0);
    Step(120);
    EXPECT_EQ(h->pings, 1);
    engine::Time::SetTimeScale(1);
    // Both one-second calls come due in this second, taking the count from 1 to 3.
    StepSeconds(1.0);
    EXPECT_EQ(h->pings, 3);

    h->Invoke("Ping", 0.5f);
    // Left pending, this call would fall within the 0.55 s below and make the count 9.
    h->CancelInvoke("Ping");
    h->InvokeRepeating("Ping", 0.1f, 0.1f);
    // Repeats fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s, so 3 becomes 8. Stopping midway between two
    // repeats keeps rounding from changing the count.
    StepSeconds(0.55);
    EXPECT_EQ(h->pings, 8);
    // Without a name, it cancels the host's repeating call too.
    h->CancelInvoke();
    StepSeconds(1);
    EXPECT_EQ(h->pings, 8);
}

TEST_F(RoutineTest, UnknownOperationIsRefusedNotCalled) {
    auto* h = engine->CreateGameObject("h")->AddComponent<Host>();
    // An unknown name neither throws nor leaves a pending call behind.
    h->Invoke("NoSuchOperation", 0);
    EXPECT_FALSE(h->IsInvoking("NoSuchOperation"));
    EXPECT_FALSE(h->CallOperation("NoSuchOperation"));
    // Returns whether the operation was found, and runs it at once without waiting for a frame.
    EXPECT_TRUE(h->CallOperation("Ping"));
    EXPECT_EQ(h->pings, 1);
}

}  // namespace
