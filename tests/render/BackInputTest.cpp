// The device's back action (Escape in the window): seen for exactly one frame, with the listeners
// called before Update, even when the game is paused.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/Input.h"

namespace {

class BackProbe : public engine::Component {
  public:
    void Update() override { seenInUpdate += engine::Input::BackPressed(); }
    int seenInUpdate = 0;
};

class BackInput : public EngineFixture {};

TEST_F(BackInput, OneFrameOfBackWithListenersBeforeUpdate) {
    auto* probe = engine->CreateGameObject("Probe")->AddComponent<BackProbe>();
    int calls = 0, updatesBeforeCall = -1;
    int handle = engine::Input::AddBackListener([&] {
        ++calls;
        updatesBeforeCall = probe->seenInUpdate;
    });
    Step();
    engine::Time::SetTimeScale(0);
    engine::Input::Back();
    EXPECT_FALSE(engine::Input::BackPressed()) << "seen before the frame that applies it";
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(updatesBeforeCall, 0);
    EXPECT_EQ(probe->seenInUpdate, 1);
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(probe->seenInUpdate, 1);
    EXPECT_FALSE(engine::Input::BackPressed());
    engine::Input::RemoveBackListener(handle);
    engine::Input::Back();
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(probe->seenInUpdate, 2);
}

}  // namespace
