// Object handles: empty once the object is destroyed however it goes, never resolving to the object
// that takes over a freed slot; and the routines and delayed calls that hold their host by handle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeRegistry.h"

namespace {

// The counters are held by pointer and live in the test, so they can still be read after the probe
// is gone. A null sink or an empty onUpdate is skipped.
class Probe : public engine::Component {
public:
    int* tickSink = nullptr;
    int* stepSink = nullptr;
    std::function<void(Probe&)> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
    void Tick() {
        if (tickSink) ++*tickSink;
    }
    // Never finishes by itself, so it ends only when the scheduler drops it. The wait comes before
    // the count, so starting it adds nothing. The routine reaches stepSink through its component
    // and must not be resumed once that is freed.
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame();
            if (stepSink) ++*stepSink;
        }
    }
};

// InvokeRepeating looks up "Tick" by this registered name.
ENGINE_REGISTER_TYPE(Probe, void, "TestHandleProbe") { type.Operation("Tick", &Probe::Tick); }

// Destroys its target from its own OnDestroy, as a screen takes its helpers with it.
class Taker : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    // Runs while the engine is already destroying objects at the end of the frame, so the target
    // is marked in the middle of that work. The target must be set before the owner is destroyed.
    void OnDestroy() override { GetEngine().Destroy(target); }
};

using ObjectHandleTest = EngineFixture;

struct DestroyCase {
    const char* name;
    // Destroys what the handles point at, stepping as it needs; the handles must read empty after.
    std::function<void(engine::Engine&, engine::GameObject& go, std::function<void(int)> step)> destroy;
};

TEST_F(ObjectHandleTest, ReadsEmptyOnceTheObjectIsDestroyedHoweverItGoes) {
    // Both scenes are written before the loop because each round loads Level again, and the unload
    // case needs Root from it and Next to replace it.
    WriteContent("Scenes/Level", R"({"objects": [{"name": "Root"}]})");
    WriteContent("Scenes/Next", R"({"objects": []})");
    const std::vector<DestroyCase> cases = {
        {"deferred destroy, at once and after the frame",
         [](engine::Engine& e, engine::GameObject& go, auto step) {
             e.Destroy(&go);
             // A failed ASSERT inside one of these lambdas leaves just the lambda; the handle
             // checks in the loop still run.
             ASSERT_TRUE(go.IsDestroyed());
             step(1);
         }},
        {"destroy after a delay",
         [](engine::Engine& e, engine::GameObject& go, auto step) {
             // Half a second is 30 frames of 1/60 s: after 10 the object must still be alive, and
             // after 40 it must be gone.
             e.Destroy(&go, 0.5f);
             step(10);
             ASSERT_FALSE(go.IsDestroyed());
             step(30);
         }},
        {"destroy of the parent",
         [](engine::Engine& e, engine::GameObject& go, auto step) {
             engine::GameObject* parent = e.CreateGameObject("parent");
             go.GetTransform().SetParent(&parent->GetTransform());
             e.Destroy(parent);
             step(1);
         }},
        {"destroy from its own Update",
         [](engine::Engine&, engine::GameObject& go, auto step) {
             // The function that calls Destroy is stored in the component being destroyed, so
             // freeing it on the spot would pull the running code's own storage away.
             go.GetComponent<Probe>()->onUpdate = [](Probe& p) { p.GetEngine().Destroy(&p.GetGameObject()); };
             step(2);
         }},
        {"destroy from another object's OnDestroy",
         [](engine::Engine& e, engine::GameObject& go, auto step) {
             engine::GameObject* owner = e.CreateGameObject("owner");
             owner->AddComponent<Taker>()->target = &go;
             e.Destroy(owner);
             step(1);
         }},
        {"scene unload",
         [](engine::Engine& e, engine::GameObject& go, auto step) {
             // Placed under an object of the Level scene, so the target goes when that scene is
             // unloaded.
             go.GetTransform().SetParent(&e.Find("Root")->GetTransform());
             e.LoadScene("Next");
             step(1);
         }},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly loaded scene, whatever the previous one destroyed or
        // loaded.
        engine->LoadSceneNow("Level");
        engine::GameObject* go = engine->CreateGameObject("target");
        Probe* probe = go->AddComponent<Probe>();
        engine::ObjectHandle<engine::GameObject> object(go);
        engine::ObjectHandle<Probe> component(probe);
        // A handle to a derived type converts to one of its base, and must empty along with the
        // handle it came from.
        engine::ObjectHandle<engine::Component> asBase = component;
        EXPECT_EQ(object.Get(), go);
        EXPECT_EQ(component.Get(), probe);
        EXPECT_EQ(asBase.Get(), probe);
        // From here on the raw pointers may dangle, so the checks use the handles alone.
        c.destroy(*engine, *go, [this](int n) { Step(n); });
        EXPECT_FALSE(object);
        EXPECT_EQ(component.Get(), nullptr);
        EXPECT_FALSE(asBase);
        // Some cases end with the object merely marked; one more frame makes sure it is freed, and
        // the handle has to stay empty through that too.
        Step();
        EXPECT_FALSE(object) << "still empty once freed";
    }
}

TEST_F(ObjectHandleTest, AHandleToAFreedSlotDoesNotResolveToTheObjectThatReusesIt) {
    engine::GameObject* first = engine->CreateGameObject("first");
    engine::ObjectHandle<engine::GameObject> old(first);
    engine->Destroy(first);
    Step();  // freed: its slot is given back
    engine::GameObject* second = engine->CreateGameObject("second");
    engine::ObjectHandle<engine::GameObject> fresh(second);
    // An ASSERT, because without reuse of the slot the checks below would prove nothing. With
    // equal slots, the handles must differ by something besides the slot number.
    ASSERT_EQ(fresh.Slot(), old.Slot()) << "the freed slot is the next one taken";
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(old == second) << "the old handle does not read as the new object";
    EXPECT_TRUE(second != old);
    EXPECT_TRUE(fresh == second);
    EXPECT_NE(old, fresh);
    EXPECT_EQ(fresh.Get(), second);
    EXPECT_EQ(engine::ObjectHandle<engine::GameObject>(second), fresh);
    EXPECT_FALSE(engine::ObjectHandle<engine::GameObject>()) << "an empty handle reads empty";
}

TEST_F(ObjectHandleTest, CopyingAndCheckingHandlesAllocatesNothing) {
    std::vector<engine::ObjectHandle<Probe>> handles;
    for (int i = 0; i < 64; ++i) handles.emplace_back(engine->CreateGameObject("p")->AddComponent<Probe>());
    // Marked but not freed, since no frame follows: this handle already reads empty, leaving 63
    // live ones out of 64.
    engine->Destroy(&handles[7].Get()->GetGameObject());
    // Sized before the count is taken, so that the copies in the loop assign to existing elements
    // and the vector's own allocation is not counted.
    std::vector<engine::ObjectHandle<Probe>> copies(handles.size());
    uint64_t before = testing_support::AllocationCount();
    int live = 0;
    for (int round = 0; round < 100; ++round) {
        std::copy(handles.begin(), handles.end(), copies.begin());
        for (auto& h : copies) live += h ? 1 : 0;
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    // 100 rounds with 63 live handles each give 6300, which shows that the checks really ran and
    // told the dead handle apart.
    EXPECT_EQ(live, 100 * 63);
}

TEST_F(ObjectHandleTest, RoutinesAndDelayedCallsOfAHostDestroyedThisFrameDoNotRunAgain) {
    int ticks = 0, steps = 0;
    auto* host = engine->CreateGameObject("host")->AddComponent<Probe>();
    host->tickSink = &ticks;
    host->stepSink = &steps;
    host->StartRoutine(host->EveryFrame());
    // Many intervals of 0.001 s fit into one frame of 1/60 s, yet the call is made once per frame
    // and does not catch up.
    host->InvokeRepeating("Tick", 0, 0.001f);  // once a frame
    bool kill = false;
    auto* killer = engine->CreateGameObject("killer")->AddComponent<Probe>();
    killer->onUpdate = [&](Probe& self) {
        if (kill) self.GetEngine().Destroy(&host->GetGameObject());
        // Cleared after one use, so later updates do not touch the host pointer once its object is
        // freed.
        kill = false;
    };
    Step(3);
    int ticksBefore = ticks, stepsBefore = steps;
    // A control frame: both counters go up by one while the host lives, so their standing still
    // later is due to the destruction.
    Step();
    ASSERT_EQ(ticks, ticksBefore + 1);
    ASSERT_EQ(steps, stepsBefore + 1);
    // Destroyed in Update: the routine and the delayed call, due later in the same frame, stay still.
    kill = true;
    Step();
    EXPECT_EQ(ticks, ticksBefore + 1);
    EXPECT_EQ(steps, stepsBefore + 1);
    // The entries are removed from both schedulers, not just passed over.
    EXPECT_EQ(engine->Routines().Count(), 0u);
    EXPECT_EQ(engine->Invokes().Count(), 0u);
}

}  // namespace
