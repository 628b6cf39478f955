// AutoDesactive: removal after its delay on game or real time, by animation event, and when hidden.

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "foundation/AutoDesactive.h"

// Spawns objects named Fx with one combination of the three dismissal flags each, then drives the
// component through frames or direct calls. The delay case looks the object up by name, while the
// event and hiding cases read the destroyed flag through the pointer.
class AutoDesactiveTest : public EngineFixture {
  protected:
    AutoDesactive* Spawn(bool ignoreTimeScale, bool byAnimEvent = false, bool whenInvisible = false) {
        engine::GameObject* go = engine->CreateGameObject("Fx");
        auto* a = go->AddComponent<AutoDesactive>();
        a->IgnoreTimeScale = ignoreTimeScale;
        a->DismissByAnimEvent = byAnimEvent;
        a->DismissWhenInvisible = whenInvisible;
        return a;
    }
};

TEST_F(AutoDesactiveTest, PausedGameHoldsOnlyTheGameTimeDelay) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        AutoDesactive* a = Spawn(ignore);
        a->Init();
        engine::Time::SetTimeScale(0);
        for (int i = 0; i < 90; ++i) Step();
        // With the time scale at 0, the 90 frames advance only real time, so the object must be
        // gone when ignore is true and still present when it is false.
        EXPECT_EQ(engine->Find("Fx") == nullptr, ignore);
        engine::Time::SetTimeScale(1);
        StepSeconds(1.1);
        EXPECT_EQ(engine->Find("Fx"), nullptr);
    }
}

TEST_F(AutoDesactiveTest, AnimationEventsAndHidingDismissOnlyWhenAsked) {
    AutoDesactive* keeps = Spawn(false);
    keeps->OnAnimationPlayFinished(1);
    keeps->OnAnimationPlayFinished2("end");
    // Without DismissWhenInvisible this only switches the object off, so the test destroys it
    // itself below.
    keeps->Desactive();
    Step();
    EXPECT_FALSE(keeps->IsDestroyed());
    EXPECT_FALSE(keeps->GetGameObject().ActiveSelf());
    engine->Destroy(&keeps->GetGameObject());
    Step();

    AutoDesactive* byEvent = Spawn(false, true);
    byEvent->OnAnimationPlayFinished2("end");
    // Checked before the next Step, while the pointer is still usable.
    EXPECT_TRUE(byEvent->GetGameObject().IsDestroyed());
    Step();

    AutoDesactive* whenHidden = Spawn(false, false, true);
    whenHidden->Desactive();
    EXPECT_TRUE(whenHidden->GetGameObject().IsDestroyed());
}
