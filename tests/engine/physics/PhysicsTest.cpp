/*
 * Runs the physics layer through whole engine frames and checks resting poses, forces, queries,
 * callbacks, filtering, joints and character movement. Tests build objects from a few helpers,
 * advance time, then read back transforms, query results or the counts gathered by a recording
 * component. Some changes, such as a new collider size, reach the simulation only with the next
 * frame, which is why a step often stands between a change and its check. Gravity, time scale and
 * layer rules are set through static calls, and tests that loop over cases destroy their objects
 * and step once, so that one case cannot touch the next.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Counts every physics callback its object receives.
struct Recorder : Component {
    // The counts are never reset, so a test compares totals since the component was added.
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0, collisionEnter = 0, collisionExit = 0;
    // Set by trigger enter and exit but not by stay. It is a bare pointer, so compare it only
    // while the other object still exists.
    Collider* lastOther = nullptr;
    // Copied out of the callback so that it can be read after the step; the objects it points to
    // must still be alive then.
    Collision lastCollision;
    void OnTriggerEnter(Collider& o) override { ++triggerEnter, lastOther = &o; }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider& o) override { ++triggerExit, lastOther = &o; }
    void OnCollisionEnter(const Collision& c) override { ++collisionEnter, lastCollision = c; }
    void OnCollisionExit(const Collision& c) override { ++collisionExit, lastCollision = c; }
};

class PhysicsTest : public EngineFixture {
  protected:
    GameObject* Make(const char* name, Vector3 pos) {
        GameObject* go = engine->CreateGameObject(name);
        go->GetTransform().SetPosition(pos);
        return go;
    }
    // The kinematic flag matters only when body is true; without a body the box is a static
    // collider.
    GameObject* Box(const char* name, Vector3 pos, Vector3 size, bool body = false, bool kinematic = false) {
        GameObject* go = Make(name, pos);
        go->AddComponent<BoxCollider>()->Size = size;
        if (body) go->AddComponent<Rigidbody>()->IsKinematic = kinematic;
        return go;
    }
    // Unlike Box, a ball gets a dynamic body by default.
    GameObject* Ball(const char* name, Vector3 pos, float radius = 0.5f, bool body = true,
                     bool kinematic = false) {
        GameObject* go = Make(name, pos);
        go->AddComponent<SphereCollider>()->Radius = radius;
        if (body) go->AddComponent<Rigidbody>()->IsKinematic = kinematic;
        return go;
    }
    // Centred half a unit down with height 1, so the top face lies at y = 0 and resting heights
    // can be read directly; it reaches 20 units each way in x and z.
    GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
    static float Y(GameObject* go) { return go->GetTransform().Position().y; }
};

using PhysicsBodies = PhysicsTest;
using PhysicsQueries = PhysicsTest;
using PhysicsTriggers = PhysicsTest;
using PhysicsFiltering = PhysicsTest;
using PhysicsCallbacks = PhysicsTest;
using PhysicsJoints = PhysicsTest;
using PhysicsCharacter = PhysicsTest;

TEST_F(PhysicsBodies, FallingShapesComeToRestOnTheGround) {
    Ground();
    struct Case {
        const char* name;
        float x;
        float restY;
    };
    // Centre heights at rest: a unit box, a ball, a capsule lying along x, a box scaled twice, a body
    // made of two boxes on child objects, a convex mesh (a unit cube's corners).
    std::vector<Case> cases{{"box", -6, 0.5f},   {"ball", -2, 0.5f},     {"capsule", 2, 0.5f},
                            {"scaled", 6, 1.0f}, {"two-part", 10, 0.5f}, {"hull", 14, 0.5f}};
    std::vector<GameObject*> bodies;
    bodies.push_back(Box("box", {-6, 4, 0}, {1, 1, 1}, true));
    bodies.push_back(Ball("ball", {-2, 4, 0}));
    GameObject* capsule = Make("capsule", {2, 4, 0});
    auto* cc = capsule->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x, so it rests on its side at the height of its radius,
    // 0.5.
    cc->Direction = 0;
    capsule->AddComponent<Rigidbody>();
    bodies.push_back(capsule);
    GameObject* scaled = Box("scaled", {6, 4, 0}, {1, 1, 1}, true);
    // An edge of 1 scaled by 2 is 2, so the centre rests at 1.0; a collider that ignored the scale
    // would stop at 0.5.
    scaled->GetTransform().SetLocalScale({2, 2, 2});
    bodies.push_back(scaled);
    GameObject* twoPart = Make("two-part", {10, 4, 0});
    twoPart->AddComponent<Rigidbody>();
    // The parts are placed in world space and keep that place when parented, so they sit one unit
    // either side of the body. They have no Rigidbody of their own and act as shapes of the
    // parent's.
    for (float dx : {-1.f, 1.f})
        Box("part", {10 + dx, 4, 0}, {1, 1, 1})->GetTransform().SetParent(&twoPart->GetTransform());
    bodies.push_back(twoPart);
    GameObject* hull = Make("hull", {14, 4, 0});
    auto* mesh = hull->AddComponent<MeshCollider>();
    // The three low bits of i choose the sign on each axis: i = 5, binary 101, gives (0.5, -0.5,
    // 0.5).
    for (int i = 0; i < 8; ++i)
        mesh->Vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // With Convex set, the points alone describe the shape; no Indices are given, unlike the floor
    // mesh in the next test.
    mesh->Convex = true;
    hull->AddComponent<Rigidbody>();
    bodies.push_back(hull);

    // The fall of 3.5 units takes about 0.85 s; the rest is time to settle.
    StepSeconds(4);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto* rb = bodies[i]->GetComponent<Rigidbody>();
        EXPECT_NEAR(Y(bodies[i]), cases[i].restY, 0.03f);
        EXPECT_NEAR(bodies[i]->GetTransform().Position().x, cases[i].x, 0.05f);
        // A body may be still without having gone to sleep yet, so either state counts as rest.
        EXPECT_TRUE(rb->IsSleeping() || glm::length(rb->GetVelocity()) < 0.05f);
    }
    // Staying level shows that both parts carry the body.
    EXPECT_LT(Quat::Angle(twoPart->GetTransform().Rotation(), Quat::Identity()), 1.f);
}

TEST_F(PhysicsBodies, TriangleMeshFloorHoldsBodiesAndTakesRays) {
    // A 20 x 20 floor of two triangles at y = 0, on a scaled object.
    GameObject* floor = Make("floor", {0, 0, 0});
    // The scale turns corners at 5 into corners at 10. The ball at (8, 8) and the ray at (-9, -9)
    // lie outside the unscaled mesh, so both miss unless the scale is applied.
    floor->GetTransform().SetLocalScale({2, 1, 2});
    auto* mesh = floor->AddComponent<MeshCollider>();
    // The first two triangles are wound to face up: the edges (10, 0, 10) and (10, 0, 0) have the
    // cross product (0, 100, 0).
    mesh->Vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    mesh->Indices = {0, 2, 1, 0, 3, 2, 7, 8, 9};  // the last triangle names vertices that do not exist
    GameObject* ball = Ball("ball", {8, 3, 8});
    StepSeconds(2);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{-9, 5, -9}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.GetGameObject(), floor);
    EXPECT_NEAR(hit.distance, 5, 1e-3f);
}

TEST_F(PhysicsBodies, ForcesVelocityAndKinematicSwitching) {
    // Without gravity, the distance covered in one second equals the starting velocity.
    Physics::SetGravity({0, 0, 0});
    GameObject* a = Ball("a", {0, 0, 0});
    GameObject* b = Ball("b", {0, 0, 5});
    GameObject* c = Ball("c", {0, 0, 10});
    GameObject* k = Ball("k", {0, 0, 15}, 0.5f, true, true);
    // An impulse is divided by mass, so 4 / 2 gives 2 m/s. Body b reaches the same speed from a
    // VelocityChange of 2, where mass plays no part.
    a->GetComponent<Rigidbody>()->Mass = 2;
    // Velocity and impulses work on a body added this frame, before it joins the world.
    a->GetComponent<Rigidbody>()->AddForce({4, 0, 0}, ForceMode::Impulse);
    b->GetComponent<Rigidbody>()->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    c->GetComponent<Rigidbody>()->SetVelocity({0, 3, 0});
    k->GetComponent<Rigidbody>()->AddForce({9, 0, 0}, ForceMode::Impulse);  // kinematic: ignored
    StepSeconds(1);
    EXPECT_NEAR(a->GetTransform().Position().x, 2, 0.05f);
    EXPECT_NEAR(b->GetTransform().Position().x, 2, 0.05f);
    EXPECT_NEAR(c->GetTransform().Position().y, 3, 0.05f);
    EXPECT_NEAR(k->GetTransform().Position().x, 0, 1e-5f);

    // A continuous force over one second: v = F/m t.
    auto* rb = b->GetComponent<Rigidbody>();
    // Clears the 2 m/s left over from the first part.
    rb->SetVelocity({0, 0, 0});
    // A continuous force lasts one step, so it is applied again before each; 50 steps of 0.02 s
    // make the full second.
    for (int i = 0; i < 50; ++i) {
        rb->AddForce({0, 1, 0}, ForceMode::Force);
        Step(1, 0.02f);
    }
    EXPECT_NEAR(rb->GetVelocity().y, 1, 0.02f);

    // A kinematic body moved by code, switched to dynamic, falls from where it was put.
    Physics::SetGravity({0, -9.81f, 0});
    k->GetTransform().SetPosition({3, 7, 0});
    // Gravity is back on, yet a kinematic body must stay where its transform was put.
    Step(2);
    EXPECT_NEAR(Y(k), 7, 1e-4f);
    k->GetComponent<Rigidbody>()->SetKinematic(false);
    Step(1);
    EXPECT_LT(Y(k), 7);
    // After a single frame the drop must be small; a larger one would mean that it did not start
    // from rest.
    EXPECT_GT(Y(k), 6.9f);
    EXPECT_NEAR(k->GetTransform().Position().x, 3, 1e-3f);

    // Animated while kinematic, then switched and kicked in the same frame: the kick counts, the
    // animated motion does not.
    GameObject* limb = Ball("limb", {0, 20, 0}, 0.5f, true, true);
    for (int i = 0; i < 10; ++i) {
        // Half a unit a frame amounts to a high implied speed along x, which must not survive the
        // switch to dynamic.
        limb->GetTransform().SetPosition({0.5f * i, 20, 0});
        Step();
    }
    auto* limbBody = limb->GetComponent<Rigidbody>();
    limbBody->SetKinematic(false);
    limbBody->AddForce({0, 10, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(limbBody->GetVelocity().x, 0, 1e-3f);
    // An impulse of 10 gives 10 m/s at a mass of 1, less one frame of gravity.
    EXPECT_GT(limbBody->GetVelocity().y, 9);

    // Frozen axes hold against velocity.
    auto* frozen = a->GetComponent<Rigidbody>();
    frozen->FreezePositionX = true;
    frozen->UseGravity = false;
    // A frame passes so that the changed fields are in force before the velocity is set.
    Step();
    frozen->SetVelocity({5, 0, 5});
    float x = a->GetTransform().Position().x, z = a->GetTransform().Position().z;
    // The z axis is left free as a control: movement there shows that the velocity was accepted
    // and only x was held.
    Step(10);
    EXPECT_NEAR(a->GetTransform().Position().x, x, 1e-4f);
    EXPECT_GT(a->GetTransform().Position().z, z + 0.5f);
}

TEST_F(PhysicsBodies, BodyAddedAtRunTimeToAStaticColliderFalls) {
    Ground();
    GameObject* piece = Box("piece", {0, 3, 0}, {1, 1, 1});
    // With no Rigidbody the box is static, so it hangs in the air.
    StepSeconds(0.5);
    EXPECT_NEAR(Y(piece), 3, 1e-5f);
    // A static collider put under the piece moves with it from then on, as part of its body.
    GameObject* inner = Box("inner", {0, 3, 2}, {1, 1, 1});
    // Kinematic at first, so the piece does not start to fall before the second box is attached.
    piece->AddComponent<Rigidbody>()->IsKinematic = true;
    Step();
    inner->GetTransform().SetParent(&piece->GetTransform());
    piece->GetComponent<Rigidbody>()->SetKinematic(false);
    StepSeconds(2);
    // Both boxes end at the same height because they fall as one rigid shape, not because each has
    // a body.
    EXPECT_NEAR(Y(piece), 0.5f, 0.03f);
    EXPECT_NEAR(Y(inner), 0.5f, 0.03f);
    EXPECT_EQ(inner->GetComponent<Collider>()->GetAttachedRigidbody(), piece->GetComponent<Rigidbody>());
}

TEST_F(PhysicsBodies, TimeScaleZeroHoldsTheWorld) {
    GameObject* ball = Ball("ball", {0, 10, 0});
    // Ten frames of falling give the ball a speed, so the later check compares a velocity that is
    // not zero.
    Step(10);
    float y = Y(ball);
    Vector3 v = ball->GetComponent<Rigidbody>()->GetVelocity();
    EXPECT_LT(y, 10);
    Time::SetTimeScale(0);
    Step(30);
    // Exact equality: at time scale 0 neither position nor velocity may change at all.
    EXPECT_EQ(Y(ball), y);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->GetVelocity(), v);
    Time::SetTimeScale(1);
    Step(5);
    EXPECT_LT(Y(ball), y);
}

// No frame is stepped anywhere in this test, so the queries must also see colliders added in the
// same frame.
TEST_F(PhysicsQueries, RaysHonourMasksDistanceAndTriggers) {
    GameObject* near = Box("near", {0, 0, 5}, {1, 1, 1});
    near->SetLayer(8);
    GameObject* far = Box("far", {0, 0, 10}, {1, 1, 1});
    far->SetLayer(9);
    GameObject* trigger = Box("trigger", {0, 0, 2}, {1, 1, 1});
    // It stands in front of the near box, so a query that wrongly counted triggers would report it
    // first.
    trigger->GetComponent<Collider>()->IsTrigger = true;
    // A collider on a child of a body reports the child, not the body's object.
    GameObject* parent = Make("bodyRoot", {0, 0, 20});
    parent->AddComponent<Rigidbody>()->IsKinematic = true;
    GameObject* child = Box("bodyChild", {0, 0, 20}, {1, 1, 1});
    child->GetTransform().SetParent(&parent->GetTransform());
    child->SetLayer(10);

    struct Case {
        unsigned mask;
        float maxDistance;
        bool triggers;
        const char* expect;  // nullptr: no hit
        float distance;
    };
    // Expected distances run to the front face, half a unit before the centre: 5 - 0.5 = 4.5 for
    // the near box. The case limited to 4 therefore stops just short of it.
    std::vector<Case> cases{
        {Layers::Everything, Physics::Infinity, false, "near", 4.5f},
        {Layers::Mask(9), Physics::Infinity, false, "far", 9.5f},
        {Layers::Mask(10), Physics::Infinity, false, "bodyChild", 19.5f},
        {Layers::Mask(11), Physics::Infinity, false, nullptr, 0},
        {Layers::Everything, 4.0f, false, nullptr, 0},
        {Layers::Everything, Physics::Infinity, true, "trigger", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mask ") + std::to_string(c.mask) + " max " + std::to_string(c.maxDistance));
        RaycastHit hit;
        // A direction that is not of unit length still measures in world units.
        bool got = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 3}}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(got, c.expect != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.GetGameObject()->GetName(), c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        // The normal faces back along the ray, towards its origin.
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    }

    // Results come nearest first, and the trigger is left out by default, hence three hits and not
    // four.
    auto all = Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].GetGameObject(), near);
    EXPECT_EQ(all[1].GetGameObject(), far);
    EXPECT_EQ(all[2].GetGameObject(), child);
}

TEST_F(PhysicsQueries, CollidersLeaveWhenSwitchedOffAndComeBack) {
    GameObject* box = Box("box", {0, 0, 5}, {1, 1, 1});
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    // Writes into the captured hit, so the distance checks below read the result of the latest
    // call.
    auto hits = [&] { return Physics::Raycast(ray, hit); };
    EXPECT_TRUE(hits());
    box->SetActive(false);
    EXPECT_FALSE(hits());
    box->SetActive(true);
    EXPECT_TRUE(hits());
    box->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(hits());
    box->GetComponent<Collider>()->SetEnabled(true);
    // Moved: seen by the next query at once. Resized and destroyed: from the next frame.
    box->GetTransform().SetPosition({0, 0, 8});
    ASSERT_TRUE(hits());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // A depth of 3 puts the front face at 8 - 1.5 = 6.5.
    box->GetComponent<BoxCollider>()->Size = {1, 1, 3};
    Step();
    ASSERT_TRUE(hits());
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    engine->Destroy(box);
    Step();
    EXPECT_FALSE(hits());
    // The count shows that the collider has left the world's own list, not merely that rays miss
    // it.
    EXPECT_EQ(engine->GetSystem<PhysicsWorld>()->ColliderCount(), 0u);
}

TEST_F(PhysicsTriggers, EnterAndExitFireOncePerPass) {
    // Each case moves one object through a still one by its transform, 0.1 per frame.
    enum class Mover {
        KinematicBodyThroughTrigger,
        TriggerOverStillCharacter,
        KinematicTriggerOverKinematic,
        StaticTriggerOverStatic
    };
    struct Case {
        const char* name;
        Mover mover;
        int expected;
    };
    // The last case expects nothing: neither side has a body or a character controller, and two
    // static colliders do not form a trigger pair.
    std::vector<Case> cases{{"kinematic body through trigger", Mover::KinematicBodyThroughTrigger, 1},
                            {"trigger over still character", Mover::TriggerOverStillCharacter, 1},
                            {"kinematic trigger over kinematic", Mover::KinematicTriggerOverKinematic, 1},
                            {"static trigger over static collider", Mover::StaticTriggerOverStatic, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* still = nullptr;
        GameObject* moving = nullptr;
        switch (c.mover) {
            case Mover::KinematicBodyThroughTrigger:
                still = Box("still", {0, 0, 0}, {1, 1, 1});
                still->GetComponent<Collider>()->IsTrigger = true;
                moving = Ball("moving", {-3, 0, 0}, 0.5f, true, true);
                break;
            case Mover::TriggerOverStillCharacter:
                still = Make("still", {0, 0, 0});
                // No collider component is added here; the controller itself is what the trigger
                // meets.
                still->AddComponent<CharacterController>();
                moving = Box("moving", {-3, 0, 0}, {1, 1, 1});
                moving->GetComponent<Collider>()->IsTrigger = true;
                break;
            case Mover::KinematicTriggerOverKinematic:
                still = Box("still", {0, 0, 0}, {1, 1, 1}, true, true);
                moving = Ball("moving", {-3, 0, 0}, 0.5f, true, true);
                moving->GetComponent<Collider>()->IsTrigger = true;
                break;
            case Mover::StaticTriggerOverStatic:
                still = Box("still", {0, 0, 0}, {1, 1, 1});
                moving = Box("moving", {-3, 0, 0}, {1, 1, 1});
                moving->GetComponent<Collider>()->IsTrigger = true;
                break;
        }
        auto* stillRec = still->AddComponent<Recorder>();
        auto* movingRec = moving->AddComponent<Recorder>();
        // The path runs from -3 to 3 while the shapes overlap only within about one unit of the
        // origin, so each pass starts and ends clear of the still object.
        for (int i = 0; i <= 60; ++i) {
            moving->GetTransform().SetPosition({-3 + 0.1f * i, 0, 0});
            Step();
        }
        // Exactly one, not at least one: a pair that was dropped and found again while overlapping
        // would count twice.
        EXPECT_EQ(stillRec->triggerEnter, c.expected);
        EXPECT_EQ(stillRec->triggerExit, c.expected);
        EXPECT_EQ(movingRec->triggerEnter, c.expected);
        EXPECT_EQ(movingRec->triggerExit, c.expected);
        // A pair with a trigger reports through the trigger callbacks only.
        EXPECT_EQ(stillRec->collisionEnter + movingRec->collisionEnter, 0);
        if (c.expected) {
            EXPECT_GT(stillRec->triggerStay, 0);
            EXPECT_EQ(stillRec->lastOther, moving->GetComponent<Collider>());
            EXPECT_EQ(movingRec->lastOther, still->GetComponent<Collider>());
        }
        // Every case uses the same place, so both objects must be gone before the next pair is
        // built.
        engine->Destroy(still);
        engine->Destroy(moving);
        Step();
    }
}

TEST_F(PhysicsTriggers, LeavingTheWorldSendsExitToWhatStays) {
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<Collider>()->IsTrigger = true;
    auto* rec = zone->AddComponent<Recorder>();
    GameObject* a = Ball("a", {0, 0, 0}, 0.5f, true, true);
    GameObject* b = Ball("b", {1, 0, 0}, 0.5f, true, true);
    // Both balls start inside the zone, which reaches 2 units each way, so appearing there counts
    // as entering.
    Step(2);
    ASSERT_EQ(rec->triggerEnter, 2);
    a->SetActive(false);
    EXPECT_EQ(rec->triggerExit, 1);  // at once, while a is still there to be named
    EXPECT_EQ(rec->lastOther, a->GetComponent<Collider>());
    a->SetActive(true);
    Step(2);
    // Coming back counts as a fresh entry for a, while b, which never left, adds none.
    EXPECT_EQ(rec->triggerEnter, 3);
    engine->Destroy(b);
    Step();
    EXPECT_EQ(rec->triggerExit, 2);
    // Further frames must neither repeat the exit of the destroyed ball nor report a again, which
    // is still inside.
    Step(3);
    EXPECT_EQ(rec->triggerEnter, 3);
    EXPECT_EQ(rec->triggerExit, 2);
}

TEST_F(PhysicsFiltering, IgnoredPairsPassThroughOthersCollide) {
    enum class How { Pair, Layer, Content };
    for (How how : {How::Pair, How::Layer, How::Content}) {
        SCOPED_TRACE(int(how));
        if (how == How::Content) {
            // Settings are read on first use, so a fresh engine sees the file.
            engine.reset();
            WriteContent("Settings/Physics", R"({"ignore": [["Ghost", "*"]]})");
            // The settings refer to the layer by name, so the name is given before the new engine
            // can read them.
            Layers::SetName(12, "Ghost");
            engine = std::make_unique<Engine>(ContentDir().string());
        }
        GameObject* ground = Ground();
        GameObject* ghost = Ball("ghost", {-2, 2, 0});
        GameObject* solid = Ball("solid", {2, 2, 0});
        // The pair rule covers just these two colliders and leaves the layer table alone, which is
        // why the layer check further down exempts this case.
        if (how == How::Pair)
            Physics::IgnoreCollision(*ghost->GetComponent<Collider>(), *ground->GetComponent<Collider>());
        if (how == How::Layer) Physics::IgnoreLayerCollision(12, 0);
        if (how != How::Pair) ghost->SetLayer(12);
        StepSeconds(1.5);
        // Free fall for 1.5 s covers about 11 units, so a ghost that is not held is far below the
        // floor by now.
        EXPECT_LT(Y(ghost), -2);
        EXPECT_NEAR(Y(solid), 0.5f, 0.03f);
        EXPECT_TRUE(how == How::Pair || Physics::GetIgnoreLayerCollision(12, 0));
        engine->Destroy(ground);
        engine->Destroy(ghost);
        engine->Destroy(solid);
        Step();
        // Withdrawn so that the content round which follows can pass only through its settings
        // file.
        if (how == How::Layer) Physics::IgnoreLayerCollision(12, 0, false);
    }
}

TEST_F(PhysicsFiltering, IgnoringAPairAlreadyTouchingLetsItGo) {
    // The rule is in place from the start, but the ball begins on another layer, so it takes
    // effect only when the ball is moved to layer 13.
    Physics::IgnoreLayerCollision(13, 0);
    for (bool byLayer : {false, true}) {
        SCOPED_TRACE(byLayer ? "moved to an ignored layer" : "pair ignored");
        GameObject* ground = Ground();
        // Centre at one radius above the floor, so the contact exists almost at once.
        GameObject* ball = Ball("ball", {0, 0.5f, 0});
        auto* rec = ball->AddComponent<Recorder>();
        StepSeconds(0.5);
        ASSERT_EQ(rec->collisionEnter, 1);
        if (byLayer) {
            // Changing the layer must have the existing contact judged again, not just future
            // ones.
            ball->SetLayerRecursively(13);
        } else {
            Physics::IgnoreCollision(*ball->GetComponent<Collider>(), *ground->GetComponent<Collider>());
            EXPECT_TRUE(Physics::GetIgnoreCollision(*ball->GetComponent<Collider>(),
                                                    *ground->GetComponent<Collider>()));
        }
        StepSeconds(1);
        EXPECT_LT(Y(ball), -1);
        // The lost contact is reported once, although both objects still exist and nothing was
        // switched off.
        EXPECT_EQ(rec->collisionExit, 1);
        engine->Destroy(ground);
        engine->Destroy(ball);
        Step();
    }
}

TEST_F(PhysicsCallbacks, CollisionEnterNamesTheOtherSideAndTheContact) {
    GameObject* ground = Ground();
    auto* groundRec = ground->AddComponent<Recorder>();
    // The ball's collider sits on a child: the body's object and the child's both hear of it.
    GameObject* ball = Make("ball", {0, 3, 0});
    ball->AddComponent<Rigidbody>();
    auto* ballRec = ball->AddComponent<Recorder>();
    // Created without a body, the shell supplies only the collider; once parented it becomes the
    // shape of the ball's body.
    GameObject* shell = Ball("shell", {0, 3, 0}, 0.5f, false);
    shell->GetTransform().SetParent(&ball->GetTransform());
    auto* shellRec = shell->AddComponent<Recorder>();
    StepSeconds(2);
    ASSERT_EQ(ballRec->collisionEnter, 1);
    ASSERT_EQ(shellRec->collisionEnter, 1);
    ASSERT_EQ(groundRec->collisionEnter, 1);
    // Seen from the ball: the other side is the ground, and thisCollider is the shell's even
    // though this recorder sits on the parent. The normal points towards the receiver, so it is up
    // here and down for the ground. relativeVelocity is the receiver's motion relative to the
    // other side, negative here and positive for the ground.
    const Collision& c = ballRec->lastCollision;
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(c.thisCollider, shell->GetComponent<Collider>());
    EXPECT_NEAR(c.normal.y, 1, 1e-3f);
    EXPECT_NEAR(c.point.y, 0, 0.1f);      // the first contact, with the penetration of a fast ball
    EXPECT_LT(c.relativeVelocity.y, -5);  // it hit at about 7.7 m/s
    const Collision& g = groundRec->lastCollision;
    // gameObject is the object holding the collider, while rigidbody names the body it belongs to,
    // found on the parent.
    EXPECT_EQ(g.gameObject, shell);
    EXPECT_EQ(g.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(g.normal.y, -1, 1e-3f);
    EXPECT_GT(g.relativeVelocity.y, 5);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
}

// Destroys its own object on the first contact and drops a new ball in its place.
struct DestroyOnHit : Component {
    int hits = 0;
    void OnCollisionEnter(const Collision&) override {
        ++hits;
        // The handler goes on calling GetEngine after this, so it relies on the component
        // outliving the Destroy call until the callback has returned.
        GetEngine().Destroy(&GetGameObject());
        GameObject* next = GetEngine().CreateGameObject("next");
        // All the replacements appear at the same point, so they overlap and have to push each
        // other apart as they land.
        next->GetTransform().SetPosition({0, 2, 0});
        next->AddComponent<SphereCollider>();
        next->AddComponent<Rigidbody>();
    }
};

// Callbacks here destroy bodies and create new ones while the results of a step are still being
// handed out. Each enter must still reach the ground, each removal must produce one exit, and the
// body count must come out even.
TEST_F(PhysicsCallbacks, DestroyingABodyInsideItsCallbackIsSafe) {
    GameObject* ground = Ground();
    auto* groundRec = ground->AddComponent<Recorder>();
    // Several bodies land in the same step, so callbacks run while others are still queued.
    std::vector<DestroyOnHit*> droppers;
    for (int i = 0; i < 4; ++i)
        droppers.push_back(Ball("dropper", {float(i) * 2 - 3, 0.6f, 0})->AddComponent<DestroyOnHit>());
    // The droppers start 0.1 above rest and land after about 0.14 s. Their replacements fall 1.5
    // units, which takes about 0.55 s, so they cannot add to the ground's counts yet.
    StepSeconds(0.2);
    EXPECT_EQ(groundRec->collisionEnter, 4);
    EXPECT_EQ(groundRec->collisionExit, 4);  // each dropper left the world when destroyed
    StepSeconds(2);
    GameObject* next = engine->Find("next");
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(Y(next), 0.5f, 0.1f);
    // Four droppers replaced by four new balls; the ground has no Rigidbody and is not counted.
    EXPECT_EQ(engine->GetSystem<PhysicsWorld>()->BodyCount(), 4u);
}

TEST_F(PhysicsJoints, RagdollStaysConnectedAfterFalling) {
    // Three capsules, each a child of the one above, hanging on joints at their upper ends.
    WriteContent("Test/Ragdoll", R"({
        "name": "Ragdoll", "position": [0, 4, 0],
        "children": [{"name": "Hips", "rotation": [0, 0, 90],
          "components": [{"type": "CapsuleCollider", "Radius": 0.2, "Height": 1, "Center": [0, -0.5, 0]},
                         {"type": "Rigidbody", "IsKinematic": true, "Mass": 3}],
          "children": [{"name": "Spine", "position": [0, -1, 0],
            "components": [{"type": "CapsuleCollider", "Radius": 0.2, "Height": 1, "Center": [0, -0.5, 0]},
                           {"type": "Rigidbody", "IsKinematic": true},
                           {"type": "CharacterJoint", "ConnectedBody": "Hips",
                            "Swing1Limit": 30, "Swing2Limit": 30}],
            "children": [{"name": "Head", "position": [0, -1, 0],
              "components": [{"type": "CapsuleCollider", "Radius": 0.2, "Height": 1, "Center": [0, -0.5, 0]},
                             {"type": "Rigidbody", "IsKinematic": true},
                             {"type": "CharacterJoint", "ConnectedBody": "Hips/Spine"}]}]}]}]})");
    Ground();
    // In the template, Hips is turned 90 degrees about z, so its local -y points along world +x
    // and the doll starts out lying level at height 4. ConnectedBody holds a path from the
    // template's root, the same form that Find takes below.
    GameObject* proto = engine->GetContent().LoadTemplate("Test/Ragdoll");
    ASSERT_NE(proto, nullptr);
    GameObject* doll = engine->Instantiate(*proto);
    Transform* hips = doll->GetTransform().Find("Hips");
    Transform* spine = doll->GetTransform().Find("Hips/Spine");
    Transform* head = doll->GetTransform().Find("Hips/Spine/Head");
    ASSERT_TRUE(hips && spine && head);
    // Joints are made while every body is still kinematic, so they connect in the pose given by
    // content.
    StepSeconds(0.2);
    EXPECT_NEAR(hips->Position().y, 4, 1e-4f);  // kinematic: held where content put it
    EXPECT_TRUE(spine->GetGameObject().GetComponent<Joint>()->IsConnected());

    // All three are released in the same frame, so no limb hangs from a parent that is still held.
    for (Transform* t : {hips, spine, head})
        t->GetGameObject().GetComponent<Rigidbody>()->SetKinematic(false);
    StepSeconds(3);
    EXPECT_LT(hips->Position().y, 1);
    // Each joint's anchor (the child's origin) stays at the parent's lower end.
    for (auto [parent, child] : {std::pair{hips, spine}, std::pair{spine, head}}) {
        // Local (0, -1, 0) is the lower end of the parent's capsule, where the child was placed; a
        // gap would mean that the joint has stretched or let go.
        Vector3 parentEnd = parent->TransformPoint({0, -1, 0});
        EXPECT_LT(Vec3::Distance(parentEnd, child->Position()), 0.05f) << child->GetGameObject().GetName();
    }
    // Local (0, -0.5, 0) is the capsule's centre. At rest it should be about one radius, 0.2,
    // above the floor, so 0.1 allows some sinking but not falling through.
    for (Transform* t : {hips, spine, head}) EXPECT_GT(t->TransformPoint({0, -0.5f, 0}).y, 0.1f);
}

TEST_F(PhysicsCharacter, SlidesAlongAWallClimbsStepsAndStandsOnTheFloor) {
    Ground();
    Box("wall", {2.5f, 1, 0}, {1, 2, 20});     // inner face at x = 2
    Box("step", {-2, 0.1f, 5}, {2, 0.2f, 2});  // low enough to climb
    Box("block", {-6, 0.5f, 5}, {2, 1, 2});    // too high
    GameObject* walker = Make("walker", {0, 1.1f, 0});
    auto* cc = walker->AddComponent<CharacterController>();
    auto move = [&](Vector3 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The constant downward part keeps pressing the walker onto the floor; without it,
            // walking off the step would leave it in the air, as the controller moves only by what
            // it is given.
            cc->Move(perFrame + Vector3(0, -0.1f, 0));
            Step();
        }
    };
    move({0, 0, 0}, 5);
    EXPECT_TRUE(cc->IsGrounded());
    // The centre stands 1.0 above the floor, plus the skin the controller keeps between itself and
    // surfaces.
    EXPECT_NEAR(Y(walker), 1.0f + cc->SkinWidth, 0.02f);

    // Diagonally into the wall: stopped in x one radius (and up to the skin) short, free along z.
    move({0.1f, 0, 0.1f}, 40);
    Vector3 p = walker->GetTransform().Position();
    // The wall's face is at x = 2 and the radius is 0.5, so the centre may not pass 1.5.
    EXPECT_LE(p.x, 2 - 0.5f);
    EXPECT_GE(p.x, 2 - 0.5f - cc->SkinWidth - 0.01f);
    // 40 frames of 0.1 give 4 along z: the blocked x part must not slow the slide.
    EXPECT_NEAR(p.z, 4, 0.05f);
    EXPECT_TRUE(cc->GetCollisionFlags() & CollidedSides);
    EXPECT_TRUE(cc->IsGrounded());

    // Back along the wall onto the step (0.2 high, under StepOffset 0.3)...
    walker->GetTransform().SetPosition({0, Y(walker), 5});
    move({-0.05f, 0, 0}, 40);
    EXPECT_NEAR(Y(walker), 1.2f + cc->SkinWidth, 0.03f);
    EXPECT_TRUE(cc->IsGrounded());
    // ...but not onto the block (1 high).
    move({-0.05f, 0, 0}, 60);
    // 60 more moves would reach x = -5, the block's near face, but the walker stops one radius and
    // the skin before it, after coming down off the far side of the step.
    EXPECT_NEAR(walker->GetTransform().Position().x, -5 + 0.5f + cc->SkinWidth, 0.03f);
    // On top of the block the centre would be at about 2, so this bound rules out a climb.
    EXPECT_LT(Y(walker), 1.5f);

    // Off the edge into the air: not grounded.
    walker->GetTransform().SetPosition({0, 5, 0});
    // A Move of zero is enough to renew the ground check at the new place; no frame is stepped.
    cc->Move({0, 0, 0});
    EXPECT_FALSE(cc->IsGrounded());
}

}  // namespace
