// RagdollPeople on real bodies and joints: animated at creation, falling when enabled, siblings that
// never knock each other, and the content-preparation strip.

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/common/RagdollPeople.h"

namespace {
// A body: a root capsule (a body of its own), a chest and a head held by a joint, both dynamic
// once the ragdoll is on.
const char* kBody = R"({"name": "Body", "position": [0, 3, 0], "components": [
    {"type": "Animator"},
    {"type": "Rigidbody", "IsKinematic": true},
    {"type": "CapsuleCollider", "Radius": 0.3, "Height": 1.8},
    {"type": "RagdollPeople", "Anim": ""}],
  "children": [
    {"name": "Chest", "position": [0, 0.5, 0], "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider", "Size": [0.5, 0.5, 0.3]}],
     "children": [
        {"name": "Head", "position": [0, 0.5, 0], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider", "Radius": 0.2},
            {"type": "CharacterJoint", "ConnectedBody": "Chest"}]}]}]})";
}  // namespace

// Each test writes a small JSON template, instantiates it and drives the RagdollPeople on its
// root. Checks are made twice over: on the component's own arrays, m_rigs and m_cols, and on what
// the bodies, joints and animator really do as frames pass.
class RagdollTest : public EngineFixture {
  protected:
    // All texts go to the one path "Body", and a template is loaded once per path, so a test has
    // to keep to one text. RagdollPeople must sit on the template's root, since GetComponent is
    // asked of the instance itself.
    RagdollPeople* Spawn(const char* text, engine::Transform* parent = nullptr) {
        WriteContent("Body", text);
        return engine->Instantiate(*engine->GetContent().LoadTemplate("Body"), parent)
            ->GetComponent<RagdollPeople>();
    }
};

TEST_F(RagdollTest, StartsAnimatedWithCollidersOffAndBodiesKinematic) {
    RagdollPeople* body = Spawn(kBody);
    // Root, Chest and Head carry one Rigidbody and one collider each, so three means the root's
    // own pair is gathered along with the limbs.
    EXPECT_EQ(body->m_rigs.size(), 3u);
    EXPECT_EQ(body->m_cols.size(), 3u);
    for (auto* c : body->m_cols) EXPECT_FALSE(c->IsEnabled());
    // The template sets IsKinematic on the root alone; for Chest and Head this checks what
    // RagdollPeople did at creation.
    for (auto* r : body->m_rigs) EXPECT_TRUE(r->GetKinematic());
    EXPECT_TRUE(body->Anim->IsEnabled());
    // Kinematic: nothing falls while it is animated.
    float y = body->GetTransform().Find("Chest")->Position().y;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(body->GetTransform().Find("Chest")->Position().y, y);
}

TEST_F(RagdollTest, EnableRagdollDropsTheLimbsUnderPhysicsAndDisableStandsItUp) {
    RagdollPeople* body = Spawn(kBody);
    Step();
    engine::Transform* chest = body->GetTransform().Find("Chest");
    float y = chest->Position().y;
    body->EnableRagdoll();
    EXPECT_FALSE(body->Anim->IsEnabled());
    for (auto* c : body->m_cols) EXPECT_TRUE(c->IsEnabled());
    for (auto* r : body->m_rigs) EXPECT_FALSE(r->GetKinematic());
    StepSeconds(0.5);
    // With gravity near 9.8, half a second of free fall covers about 1.2 units, so a drop of 0.5
    // leaves room for contacts and the joint to slow the chest.
    EXPECT_LT(chest->Position().y, y - 0.5f);
    // The template's only joint is the one on Head; it has to come through the fall still tied to
    // Chest.
    auto* joint = body->GetComponentInChildren<engine::Joint>();
    EXPECT_TRUE(joint->IsConnected());
    body->DisableRagdoll();
    EXPECT_TRUE(body->Anim->IsEnabled());
    for (auto* r : body->m_rigs) EXPECT_TRUE(r->GetKinematic());
}

TEST_F(RagdollTest, EnableRagdollOnEmptyArraysOnlySwitchesTheAnimatorOff) {
    // There is no Rigidbody or collider here, so both arrays stay empty and switching the Animator
    // off is the one effect left to see.
    RagdollPeople* body = Spawn(R"({"name": "Body", "components": [{"type": "Animator"},
                                     {"type": "RagdollPeople", "Anim": ""}]})");
    EXPECT_TRUE(body->m_rigs.empty());
    EXPECT_TRUE(body->m_cols.empty());
    body->EnableRagdoll();
    EXPECT_FALSE(body->Anim->IsEnabled());
}

TEST_F(RagdollTest, SiblingsIgnoredByTheRagdollLetItFallThrough) {
    // A dynamic ball above a sibling's floor: it rests on the floor unless the pair is ignored.
    const char* ball = R"({"name": "Body", "position": [0, 2, 0], "components": [
        {"type": "RagdollPeople"}],
      "children": [{"name": "Ball", "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "Radius": 0.3}]}]})";
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        engine::GameObject* parent = engine->CreateGameObject(ignore ? "Ignoring" : "Plain");
        // The pairs stand 20 units apart while each floor is 4 wide, so the second ball cannot
        // land on the first floor.
        parent->GetTransform().SetPosition({ignore ? 20.f : 0.f, 0, 0});
        engine::GameObject* floor = engine->CreateGameObject("Floor", &parent->GetTransform());
        floor->GetTransform().SetLocalPosition({0, 0, 0});
        floor->AddComponent<engine::BoxCollider>()->Size = {4, 0.5f, 4};
        // The body is spawned after the floor and under the same parent, so the floor is already a
        // sibling when the ignore call looks for colliders.
        RagdollPeople* body = Spawn(ball, &parent->GetTransform());
        // Ignoring comes before EnableRagdoll, so the pair is already exempt when the ball starts
        // to fall.
        if (ignore) body->IngnoreAllColliderWithRagdoll();
        body->EnableRagdoll();
        StepSeconds(1.5);
        float y = body->GetTransform().Find("Ball")->Position().y;
        // The floor's top is at 0.25 and the ball's radius is 0.3, so a resting ball has its
        // centre near 0.55. An ignored floor lets it drop from 2 to well below -1 in 1.5 s.
        if (ignore)
            EXPECT_LT(y, -1.f);
        else
            EXPECT_GT(y, 0.f);
    }
}

TEST_F(RagdollTest, ClearRagdollKeepsOnlyTheRootsBodyAndCollider) {
    RagdollPeople* body = Spawn(kBody);
    Step();
    body->ClearRagdoll();
    // A frame passes before counting, so that a removal put off to the end of the frame has also
    // happened.
    Step();
    EXPECT_EQ(body->GetGameObject().GetComponentsInChildren<engine::Joint>(true).size(), 0u);
    auto rigs = body->GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true);
    auto cols = body->GetGameObject().GetComponentsInChildren<engine::Collider>(true);
    // ASSERT rather than EXPECT, because rigs[0] and cols[0] are read next and would be out of
    // range on an empty list.
    ASSERT_EQ(rigs.size(), 1u);
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_EQ(&rigs[0]->GetGameObject(), &body->GetGameObject());
    EXPECT_EQ(&cols[0]->GetGameObject(), &body->GetGameObject());
    // The cached arrays must shrink with the hierarchy; an entry left for a removed limb would be
    // used by the next EnableRagdoll.
    EXPECT_EQ(body->m_rigs.size(), 1u);
    EXPECT_EQ(body->m_cols.size(), 1u);
}
