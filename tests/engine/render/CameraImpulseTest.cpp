// Camera impulses: a listener shakes along the impulse's direction, by its strength, fading out over
// the source's duration, and comes back to where it was; listeners out of range feel nothing.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/CameraImpulse.h"

using namespace engine;

namespace {

class CameraImpulseTest : public EngineFixture {};

TEST_F(CameraImpulseTest, ListenerShakesAlongTheImpulseAndSettlesBack) {
    auto* source = engine->CreateGameObject("Source")->AddComponent<ImpulseSource>();
    source->Duration = 0.5f;
    source->Radius = 20;
    GameObject* cam = engine->CreateGameObject("Cam");
    cam->GetTransform().SetPosition({0, 5, -10});
    auto* listener = cam->AddComponent<ImpulseListener>();
    GameObject* far = engine->CreateGameObject("Far");
    far->GetTransform().SetPosition({100, 0, 0});
    auto* farListener = far->AddComponent<ImpulseListener>();
    Step();
    source->GenerateImpulseAt({0, 0, 0}, {0, 3, 0});
    Step();
    const Vector3 offset = listener->CurrentOffset();
    EXPECT_NE(offset.y, 0.f);
    EXPECT_EQ(offset.x, 0.f);
    EXPECT_LE(std::fabs(offset.y), 3 * source->AmplitudeGain + 1e-6f);
    EXPECT_EQ(cam->GetTransform().Position(), Vector3(0, 5, -10) + offset);
    EXPECT_EQ(farListener->CurrentOffset(), Vector3(0));
    // Something else moving the camera meanwhile is kept.
    cam->GetTransform().SetPosition(cam->GetTransform().Position() + Vector3(1, 0, 0));
    StepSeconds(0.6);
    EXPECT_EQ(listener->CurrentOffset(), Vector3(0));
    EXPECT_EQ(cam->GetTransform().Position(), Vector3(1, 5, -10));
    EXPECT_EQ(ImpulseSource::LiveImpulses(engine->GetClock().time), 0);
}

}  // namespace
