/*
 * Plays the states of small controllers on spawned actors and checks the state, time, pose and
 * events that come out. Time moves in one of two ways: Step and StepSeconds run whole engine
 * frames of 1/60 s, while a direct Update moves one animator by an exact amount, and Update(0)
 * applies changes without moving time. Animation events reach the AnimProbe component by operation
 * name, and the probe's list of calls shows which fired and in what order.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "AnimTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

// Events find their handler by the name given here: the event's "function" text is looked up among
// these operations, so a renamed entry would leave its events without a receiver.
ENGINE_REGISTER_TYPE(AnimProbe, void, "AnimProbe") {
    type.Operation("OnHit", &AnimProbe::OnHit);
    type.Operation("OnMark", &AnimProbe::OnMark);
    type.Operation("OnText", &AnimProbe::OnText);
}

using AnimatorTest = AnimFixture;

TEST_F(AnimatorTest, TriggerStaysLatchedUntilATransitionConsumesIt) {
    auto* a = Spawn();
    a->SetTrigger("Run");
    Step(10);  // the transition also needs Ready
    EXPECT_EQ(State(*a), "Idle");
    a->SetBool("Ready", true);
    Step();
    EXPECT_EQ(State(*a), "Run");

    // Ready is still true here, so a trigger left latched would carry Idle straight back to Run.
    a->Play("Idle");
    Step(3);
    EXPECT_EQ(State(*a), "Idle") << "the trigger was consumed by the first transition";

    a->SetTrigger("Run");
    a->ResetTrigger("Run");
    Step(3);
    EXPECT_EQ(State(*a), "Idle");
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeAppliesThePoseAndTimeGrowsAcrossLoops) {
    auto* a = Spawn();
    a->Play("Run", 0, 0.25f);
    a->Update(0);
    auto info = a->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1.f);
    EXPECT_NEAR(actor->GetTransform().LocalPosition().x, 1.f, 1e-4);
    EXPECT_NEAR(body->GetTransform().LocalScale().y, 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1.f) << "a one-axis track keeps the others";
    EXPECT_NEAR(body->GetComponent<engine::Renderer>()->Color.g, 0.75f, 1e-4);
    EXPECT_TRUE(gun->ActiveSelf());

    // 0.25 + 1.25 = 1.5: the reported time keeps counting loops, while the pose uses the part
    // within the loop, 0.5, where x is 2.
    a->Update(1.25f);
    info = a->GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-5);
    EXPECT_NEAR(actor->GetTransform().LocalPosition().x, 2.f, 1e-4);
    EXPECT_FALSE(gun->ActiveSelf()) << "active is a step at 0.5 s";

    // The default restarts; a state that does not loop stops at 1.
    a->Play("Run");
    a->Update(0);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.f);
    a->Play("Fail");
    a->Update(3);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 1.f);
}

TEST_F(AnimatorTest, ExitTimeTransitions) {
    auto* a = Spawn();
    a->Play("Hit");
    StepSeconds(0.4);
    EXPECT_EQ(State(*a), "Hit");
    StepSeconds(0.15);
    EXPECT_EQ(State(*a), "Idle");

    // In a loop, an exit time below 1 is passed once per loop: a trigger set after it waits a loop.
    a->Play("Spin");
    a->SetEnabled(false);  // scripted by hand below
    a->Update(0.6f);
    // At 0.6 the exit point of this loop is already behind, so the trigger has to wait. The point
    // lies between 0.45 and 0.55 of the loop, as the next pass shows: 1.45 is still Spin and 1.55
    // is Idle.
    a->SetTrigger("Go");
    a->Update(0.1f);
    EXPECT_EQ(State(*a), "Spin");
    a->Update(0.75f);  // 1.45
    EXPECT_EQ(State(*a), "Spin");
    a->Update(0.1f);  // 1.55
    EXPECT_EQ(State(*a), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNotItselfWhenToldSo) {
    auto* a = Spawn();
    a->Play("Run");
    Step();
    a->SetTrigger("Fail");
    Step();
    EXPECT_EQ(State(*a), "Fail");
    StepSeconds(0.3);
    // This trigger finds no transition to take, since Fail may not enter itself, and so is not
    // consumed. It fires later, on the first step after Play("Idle").
    a->SetTrigger("Fail");
    Step();
    EXPECT_EQ(State(*a), "Fail");
    EXPECT_GT(a->GetCurrentStateInfo().normalizedTime, 0.25f) << "no restart into itself";
    a->Play("Idle");
    Step();
    EXPECT_EQ(State(*a), "Fail") << "the unused trigger was still latched";
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingForwardAndBackward) {
    auto* a = Spawn();
    Step();
    a->Play("Open");
    Step();
    EXPECT_EQ(probe->calls, Calls({"mark"})) << "an event at 0 fires on entry";
    // Open is over after 1 s and does not loop, so both hits fall within these 1.2 s and the
    // further 0.5 s at the end fires nothing.
    StepSeconds(1.2);
    EXPECT_EQ(probe->calls, Calls({"mark", "hit1", "hit2"}));
    StepSeconds(0.5);
    EXPECT_EQ(probe->calls.size(), 3u);

    // Speed is a controller parameter that Open plays at, so -1 runs it backward from its end. The
    // events come in reverse, the one at 0 last, and time then holds at 0.
    a->SetFloat("Speed", -1);
    StepSeconds(1.2);
    EXPECT_EQ(probe->calls, Calls({"mark", "hit1", "hit2", "hit2", "hit1", "mark"}));
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.f);
    StepSeconds(0.5);
    EXPECT_EQ(probe->calls.size(), 6u);
}

TEST_F(AnimatorTest, ABigStepFiresEveryCrossedEventInOrder) {
    auto* a = Spawn();
    a->Play("Open");
    a->Update(0);
    a->Update(1.f);
    EXPECT_EQ(probe->calls, Calls({"mark", "hit1", "hit2"}));
    a->SetFloat("Speed", -1);
    // Five seconds back from 1 would reach -4; time stops at 0, and the three events on the way
    // fire once each.
    a->Update(5.f);
    EXPECT_EQ(probe->calls, Calls({"mark", "hit1", "hit2", "hit2", "hit1", "mark"}));

    // Reversed entry starts at the end.
    probe->calls.clear();
    // Speed is still -1, and half a second back from 1 gives 0.5. Only hit2 lies on that stretch.
    a->Play("Open");
    a->Update(0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_EQ(probe->calls, Calls({"hit2"}));
}

TEST_F(AnimatorTest, EventHandlersMayChangeTheAnimatorOrDestroyItsObject) {
    struct Case {
        const char* name;
        std::function<void(engine::Animator&, engine::GameObject&)> onFirstHit;
        Calls expected;
        const char* stateAfter;
    };
    // Each action runs inside hit1, in the middle of an Update that still has hit2 to deliver.
    // Disabling, playing another state and destroying the object all cut off hit2. A trigger does
    // not: the events are delivered first and the transition to Fail is taken after them, within
    // the same Update. A nested Update(10) leaves hit2 firing just once.
    const Case cases[] = {
        {"disable",
         [](engine::Animator& a, engine::GameObject&) { a.SetEnabled(false); },
         {"mark", "hit1"},
         "Open"},
        {"play", [](engine::Animator& a, engine::GameObject&) { a.Play("Hit"); }, {"mark", "hit1"}, "Hit"},
        {"trigger",
         [](engine::Animator& a, engine::GameObject&) { a.SetTrigger("Fail"); },
         {"mark", "hit1", "hit2"},
         "Fail"},
        {"destroy",
         [this](engine::Animator&, engine::GameObject& go) { engine->Destroy(&go); },
         {"mark", "hit1"},
         "Open"},
        {"update",
         [](engine::Animator& a, engine::GameObject&) { a.Update(10); },
         {"mark", "hit1", "hit2"},
         "Open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = Spawn();
        a->Play("Open");
        probe->onHit = [&, a](AnimProbe& p, int v) {
            if (v == 1) c.onFirstHit(*a, p.GetGameObject());
        };
        a->Update(1.f);
        // Checked before Step, since a destroyed object lives until the frame ends and the probe
        // and animator can still be read here. The two frames afterwards show that the engine runs
        // on after each action.
        EXPECT_EQ(probe->calls, c.expected);
        EXPECT_EQ(State(*a), c.stateAfter);
        Step(2);
    }
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsNormalButNotUnscaledAnimators) {
    auto* normal = Spawn();
    auto* unscaled = Spawn();
    unscaled->UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
    Step();
    float n0 = normal->GetCurrentStateInfo().normalizedTime;
    float u0 = unscaled->GetCurrentStateInfo().normalizedTime;
    engine->GetClock().timeScale = 0;
    // Set during the hold, the trigger stays latched and is taken on the first frame after time
    // runs again.
    normal->SetTrigger("Fail");
    Step(30);
    EXPECT_FLOAT_EQ(normal->GetCurrentStateInfo().normalizedTime, n0);
    EXPECT_EQ(State(*normal), "Idle") << "a held animator takes no transitions either";
    // 30 frames of 1/60 s are 0.5 s, and Idle lasts one second, so normalized time grows by 0.5.
    EXPECT_NEAR(unscaled->GetCurrentStateInfo().normalizedTime, u0 + 0.5f, 1e-3);
    engine->GetClock().timeScale = 1;
    Step();
    EXPECT_EQ(State(*normal), "Fail");
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndEnablingResumes) {
    auto* a = Spawn();
    a->Play("Run");
    StepSeconds(0.25);
    a->SetEnabled(false);
    float t = a->GetCurrentStateInfo().normalizedTime;
    float x = actor->GetTransform().LocalPosition().x;
    a->SetTrigger("Fail");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, t);
    EXPECT_FLOAT_EQ(actor->GetTransform().LocalPosition().x, x);
    EXPECT_EQ(State(*a), "Run");

    a->SetEnabled(true);
    // The trigger set while disabled is still latched and would move the state to Fail on the next
    // frame.
    a->ResetTrigger("Fail");
    Step();
    EXPECT_EQ(State(*a), "Run");
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, t + 1 / 60.f, 1e-4) << "same state, same time";

    // Deactivating the object behaves the same.
    actor->SetActive(false);
    StepSeconds(1);
    actor->SetActive(true);
    Step();
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, t + 2 / 60.f, 1e-4);
}

TEST_F(AnimatorTest, ConditionModes) {
    struct Case {
        const char* param;  // parameter declaration
        const char* cond;
        std::function<void(engine::Animator&)> set;
        bool fires;
    };
    // Comparisons are strict: 0.5 is not Greater than 0.5. Parameters without a default start at 0
    // or false, which is why NotEqual 0 stays in A and IfNot fires with nothing set.
    const Case cases[] = {
        {R"("type": "Float")", R"("mode": "Greater", "threshold": 0.5)",
         [](auto& a) { a.SetFloat("P", 0.6f); }, true},
        {R"("type": "Float")", R"("mode": "Greater", "threshold": 0.5)",
         [](auto& a) { a.SetFloat("P", 0.5f); }, false},
        {R"("type": "Float")", R"("mode": "Less", "threshold": 0.5)", [](auto& a) { a.SetFloat("P", 0.4f); },
         true},
        {R"("type": "Float", "default": 1)", R"("mode": "Less", "threshold": 0.5)", [](auto&) {}, false},
        {R"("type": "Int")", R"("mode": "Equals", "threshold": 2)", [](auto& a) { a.SetInteger("P", 2); },
         true},
        {R"("type": "Int")", R"("mode": "NotEqual", "threshold": 0)", [](auto&) {}, false},
        {R"("type": "Int")", R"("mode": "Greater", "threshold": 2)", [](auto& a) { a.SetInteger("P", 3); },
         true},
        {R"("type": "Int", "default": 5)", R"("mode": "Less", "threshold": 2)", [](auto&) {}, false},
        {R"("type": "Bool")", R"("mode": "IfNot")", [](auto&) {}, true},
        {R"("type": "Bool")", R"("mode": "If")", [](auto& a) { a.SetBool("P", true); }, true},
        {R"("type": "Bool", "default": true)", R"("mode": "IfNot")", [](auto&) {}, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cond);
        std::string path = "Animators/Cond" + std::to_string(i++);
        WriteContent(path, std::string(R"({"parameters": [{"name": "P", )") + c.param + R"(}],
            "states": [{"name": "A"}, {"name": "B"}],
            "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "P", )" +
                               c.cond + "}]}]}");
        auto* a = Spawn(path);
        c.set(*a);
        a->Update(0);
        EXPECT_EQ(State(*a), c.fires ? "B" : "A");
    }
}

TEST_F(AnimatorTest, EventArgumentsAndMissingOperations) {
    WriteContent("Animators/Args", R"({"states": [{"name": "A", "length": 1, "events": [
        {"time": 0.1, "function": "OnText", "string": "x"}, {"time": 0.2, "function": "Missing"},
        {"time": 0.3, "function": "OnHit", "float": 7.0}]}]})");
    std::vector<std::string> infos;
    int listener = engine::Log::AddListener([&](spdlog::level::level_enum level, const std::string& line) {
        if (level == spdlog::level::info && line.find("Missing") != std::string::npos) infos.push_back(line);
    });
    auto* a = Spawn("Animators/Args");
    // One second crosses all three events, and the replay below crosses them again, so Missing is
    // met twice but logged once. The float 7.0 reaches OnHit as 7.
    a->Update(1);
    a->Play("A");
    a->Update(1);
    // The listener writes to infos, a local, so it must be gone before the test ends.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(probe->calls, Calls({"text:x", "hit7", "text:x", "hit7"}));
    EXPECT_EQ(infos.size(), 1u) << "a missing operation is logged once";
}

TEST_F(AnimatorTest, ControllerIsSharedAndStatesAreFoundByNameOrHash) {
    auto* a = Spawn();
    auto* b = Spawn();
    EXPECT_EQ(a->GetController(), b->GetController());
    EXPECT_TRUE(a->HasState("Spin"));
    EXPECT_TRUE(a->HasState(0, engine::Animator::StringToHash("Spin")));
    EXPECT_FALSE(a->HasState("Nope"));
    a->Play(engine::Animator::StringToHash("Spin"));
    EXPECT_EQ(a->GetCurrentStateInfo().shortNameHash, engine::Animator::StringToHash("Spin"));
    a->Play("Nope");  // logged, ignored
    EXPECT_EQ(State(*a), "Spin");
}

TEST_F(AnimatorTest, SteadyStateAnimationAllocatesNothing) {
    WriteContent("Animators/Loop", R"({"states": [{"name": "L", "clip": {"length": 0.1, "loop": true,
        "tracks": [{"path": "Body", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.1, "value": [1, 0, 0]}]}],
        "events": [{"time": 0.05, "function": "NobodyListens"}]}}]})");
    for (int i = 0; i < 20; ++i)
        Spawn(i % 2 ? "Animators/Loop" : "Animators/Doll")->Play(i % 2 ? "L" : "Run");
    // A few frames let one-time work finish before the count is taken.
    Step(3);
    auto& system = engine::AnimationSystem::Of(*engine);
    uint64_t before = testing_support::AllocationCount();
    // Calling the system directly keeps allocations from the rest of a frame out of the count.
    for (int i = 0; i < 120; ++i) system.UpdateAnimation();
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}
