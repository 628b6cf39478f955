// A running scene — per-frame components, routines waiting on frames and seconds, repeating delayed
// calls — allocates nothing once it is warm.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace {

class Spinner : public engine::Component {
public:
    int ticks = 0;
    void Update() override {
        GetTransform().SetLocalRotation(GetTransform().LocalRotation() * engine::Quat::Euler(0, 1, 0));
        ++ticks;
    }
    void Tick() { ++ticks; }
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame();
            co_await engine::WaitSeconds(0.1f);
            ++ticks;
        }
    }
};

ENGINE_REGISTER_TYPE(Spinner, void, "TestSpinner") { type.Operation("Tick", &Spinner::Tick); }

using SteadyStateAllocationTest = EngineFixture;

TEST_F(SteadyStateAllocationTest, WarmFramesAllocateNothing) {
    for (int i = 0; i < 200; ++i) {
        auto* parent = engine->CreateGameObject("p");
        auto* s = engine->CreateGameObject("c", &parent->GetTransform())->AddComponent<Spinner>();
        s->StartRoutine(s->Loop());
        s->InvokeRepeating("Tick", 0.05f, 0.05f);
    }
    Step(120);  // warm up: every system has reached its working size
    uint64_t before = testing_support::AllocationCount();
    Step(300);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

}  // namespace
