// The laser beam's placement: from the window to the target, its length and width kept in world
// units whatever the window's own scale.

#include "EngineFixture.h"
#include "foundation/AutoDesactive.h"
#include "minigames/contest/redlight/LaserWindow.h"

class RedLightLaserWindowTest : public EngineFixture {};

TEST_F(RedLightLaserWindowTest, BeamSpansWindowToTargetPlusATenthEachEnd) {
    WriteContent("Beam", R"({"name": "Beam", "components": [{"type": "AutoDesactive", "Delay": 0.5}]})");
    WriteContent("Window", R"({"name": "Window", "position": [2, 4, 0], "scale": [2, 4, 0.5],
        "components": [{"type": "LaserWindow", "LaserPrefab": {"template": "Beam"}}]})");
    auto* window =
        engine->Instantiate(*engine->GetContent().LoadTemplate("Window"))->GetComponent<LaserWindow>();
    engine::GameObject* beam = window->Shoot({2, 4, 10});
    ASSERT_NE(beam, nullptr);
    engine::Transform& t = beam->GetTransform();
    EXPECT_EQ(t.Parent(), &window->GetTransform());
    engine::Vector3 mid = t.Position();
    EXPECT_NEAR(mid.x, 2, 1e-4);
    EXPECT_NEAR(mid.y, 4, 1e-4);
    EXPECT_NEAR(mid.z, 5, 1e-4);
    engine::Vector3 forward = t.Forward();
    EXPECT_NEAR(forward.z, 1, 1e-4);
    // World length: 5.12 x the world z scale reaches 10.2; width 0.3, height 1.
    engine::Vector3 world = t.LossyScale();
    EXPECT_NEAR(world.x, 0.3f, 1e-4);
    EXPECT_NEAR(world.y, 1.f, 1e-4);
    EXPECT_NEAR(world.z * LaserWindow::BeamLength, 10.2f, 1e-3);
    // The beam's own timer removes it.
    StepSeconds(0.6);
    EXPECT_EQ(window->GetTransform().ChildCount(), 0);
}
