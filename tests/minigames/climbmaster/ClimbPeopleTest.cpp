// The climber's body: it hangs with its hips kinematic and its legs loose from the start, and the
// level's kicks reach the upper legs in whichever of the four force modes the content names.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/arcade/climbmaster/ClimbPeople.h"

namespace {
// Hips and one upper leg of mass 2, free of gravity and joints, so that a kick shows as it is.
const char* kBody = R"({"name": "Body", "components": [
    {"type": "ClimbPeople", "HipRigidbody": "Hip", "UpLegs": ["Hip/UpLeg"],
     "JumpForce": [0, 0, 4], "FailForce": [0, 4, 0]}],
  "children": [{"name": "Hip", "components": [{"type": "Rigidbody", "Mass": 3},
                                               {"type": "BoxCollider", "Size": [0.4, 0.2, 0.2]}],
    "children": [{"name": "UpLeg", "position": [0, -0.5, 0], "components": [
        {"type": "Rigidbody", "Mass": 2, "UseGravity": false},
        {"type": "CapsuleCollider", "Radius": 0.1, "Height": 0.4}]}]}]})";
}  // namespace

class ClimbPeopleTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteContent("Body", kBody);
        people = engine->Instantiate(*engine->GetContent().LoadTemplate("Body"))->GetComponent<ClimbPeople>();
        leg = people->UpLegs.at(0);
    }
    ClimbPeople* people = nullptr;
    engine::Rigidbody* leg = nullptr;
};

TEST_F(ClimbPeopleTest, HangsWithKinematicHipsAndLooseLegsFromTheStart) {
    EXPECT_TRUE(people->HipRigidbody->GetKinematic());
    EXPECT_FALSE(leg->GetKinematic());
    for (engine::Collider* c : people->m_cols) EXPECT_TRUE(c->IsEnabled());
    // The hips stay where the level puts them.
    float y = people->HipRigidbody->GetTransform().Position().y;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(people->HipRigidbody->GetTransform().Position().y, y);
}

TEST_F(ClimbPeopleTest, JumpAndFallKickTheUpperLegsInTheirForceModes) {
    Step();
    const float step = engine::Time::FixedDeltaTime();
    // A force of 4 on a mass of 2 for one physics step, as an acceleration, an impulse, a velocity change.
    struct Case {
        engine::ForceMode mode;
        float dv;
    };
    for (Case c :
         {Case{engine::ForceMode::Force, 4 / 2.f * step}, Case{engine::ForceMode::Acceleration, 4 * step},
          Case{engine::ForceMode::Impulse, 4 / 2.f}, Case{engine::ForceMode::VelocityChange, 4}}) {
        SCOPED_TRACE(int(c.mode));
        leg->SetVelocity({0, 0, 0});
        people->JumpForceMode = c.mode;
        people->Jump();
        StepSeconds(step);
        EXPECT_NEAR(leg->GetVelocity().z, c.dv, 0.02f * c.dv + 1e-3f);
        leg->SetVelocity({0, 0, 0});
        people->FallForceMode = c.mode;
        people->Fall();
        StepSeconds(step);
        EXPECT_NEAR(leg->GetVelocity().y, c.dv, 0.02f * c.dv + 1e-3f);
    }
}
