// The game flow's Shake sends its impulse through its impulse source.

#include <gtest/gtest.h>

#include "engine/render/CameraImpulse.h"
#include "tests/gameflow/GameFlowFixture.h"

using namespace engine;

namespace {

class ShakeFlowTest : public GameFlowFixture {};

TEST_F(ShakeFlowTest, ShakeSendsTheNormalisedDirectionTimesTheShakeForce) {
    GamePlay& game = StartGame();
    auto* source = engine->CreateGameObject("CMImpulseSource")->AddComponent<ImpulseSource>();
    game.CMImpulseSource = source;
    auto* listener = engine->CreateGameObject("Cam")->AddComponent<ImpulseListener>();
    game.Shake({0, 0, 0}, {0, 0, 10});
    Step();
    // No GameConfig: the built-in force of 3 along +z.
    EXPECT_NE(listener->CurrentOffset().z, 0.f);
    EXPECT_LE(std::fabs(listener->CurrentOffset().z), 3 * source->AmplitudeGain + 1e-6f);
    EXPECT_EQ(listener->CurrentOffset().x, 0.f);
    // A direction of no length sends a still impulse.
    StepSeconds(1);
    game.Shake({0, 0, 0}, {0, 0, 0.000001f});
    Step();
    EXPECT_EQ(listener->CurrentOffset(), Vector3(0));
}

}  // namespace
