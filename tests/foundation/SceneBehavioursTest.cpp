// The foundation's small scene behaviours driven by the real engine: self-removal on time (real
// time while paused), gravity of one's own, following a target, facing the camera, pooled effects
// going back to the pool, tints, random animation starts, clip helpers and the rating command.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/AEvent.h"
#include "foundation/AlignToView.h"
#include "foundation/AnimStartRandom.h"
#include "foundation/AutoDesactive.h"
#include "foundation/AutoDestroy.h"
#include "foundation/CUtils.h"
#include "foundation/CustomGravity.h"
#include "foundation/ParticleModify.h"
#include "foundation/PooledItem.h"
#include "foundation/QuentaEngineExtension.h"
#include "foundation/TransformBind.h"
#include "foundation/Util.h"
#include "platform/device/Application.h"

using namespace engine;

namespace {

// Adds nothing to EngineFixture beyond a suite name of its own, so each test here starts from the
// fixture's fresh engine and makes its own objects.
class SceneBehavioursTest : public EngineFixture {};

// Two objects with the same 0.5 s delay differ in their clock alone. With the time scale at 0 the
// one on real time must go while the one on game time stays, and the second goes once game time
// runs again.
TEST_F(SceneBehavioursTest, AutoDesactiveOnRealTimeGoesWhilePausedOnGameTimeItWaits) {
    auto make = [&](bool ignoreTimeScale) {
        auto* a = engine->CreateGameObject(ignoreTimeScale ? "Real" : "Game")->AddComponent<AutoDesactive>();
        a->Delay = 0.5f;
        a->IgnoreTimeScale = ignoreTimeScale;
        // Init is called by hand because both fields are set after the component already exists on
        // its object.
        a->Init();
        return &a->GetGameObject();
    };
    // The returned object is deliberately not kept: a pointer to it would dangle once the object
    // is freed.
    make(true);
    make(false);
    // Gone objects are freed at the end of their frame: look them up by name.
    Time::SetTimeScale(0);
    // A frame is 1/60 s, so 0.5 s is 30 frames. Step 29 is still short of the delay, and two more
    // bring it to 31, past the delay and past the end of the frame that frees the object.
    Step(29);
    EXPECT_NE(engine->Find("Real"), nullptr);
    Step(2);
    EXPECT_EQ(engine->Find("Real"), nullptr);
    // Another 60 frames are a full second of real time, twice the delay, but no game time has
    // passed at scale 0.
    Step(60);
    EXPECT_NE(engine->Find("Game"), nullptr);
    Time::SetTimeScale(1);
    // The game-time delay has to run in full from here, as nothing was counted during the pause.
    // The extra single step covers the frame in which the object is freed.
    StepSeconds(0.5);
    Step();
    EXPECT_EQ(engine->Find("Game"), nullptr);
}

// Covers the two ways out that need no timer. The callbacks are called straight on the component,
// without an animator, and no frame is stepped: IsDestroyed tells at once that the object is
// marked.
TEST_F(SceneBehavioursTest, AutoDesactiveGoesOnItsAnimationEventOrWhenSwitchedOff) {
    auto* byEvent = engine->CreateGameObject("Event")->AddComponent<AutoDesactive>();
    byEvent->OnAnimationPlayFinished(1);
    EXPECT_FALSE(byEvent->GetGameObject().IsDestroyed());  // not asked to
    // The same flag lets the string form of the callback through; the int form above was ignored
    // while it was off.
    byEvent->DismissByAnimEvent = true;
    byEvent->OnAnimationPlayFinished2("done");
    EXPECT_TRUE(byEvent->GetGameObject().IsDestroyed());
    auto* byHiding = engine->CreateGameObject("Hide")->AddComponent<AutoDesactive>();
    // With this flag set, a single Desactive call must leave the object both inactive and marked
    // as destroyed.
    byHiding->DismissWhenInvisible = true;
    byHiding->Desactive();
    EXPECT_FALSE(byHiding->GetGameObject().ActiveSelf());
    EXPECT_TRUE(byHiding->GetGameObject().IsDestroyed());
}

// The delay is written after AddComponent has returned, which works because counting starts on the
// first frame and not when the component is added. The checks at 0.28 s and 0.33 s stand on either
// side of the 0.3 s delay, each by more than a frame.
TEST_F(SceneBehavioursTest, AutoDestroyCountsFromItsFirstFrame) {
    engine->CreateGameObject("Spark")->AddComponent<AutoDestroy>()->delay = 0.3f;
    StepSeconds(0.28);
    EXPECT_NE(engine->Find("Spark"), nullptr);
    StepSeconds(0.05);
    EXPECT_EQ(engine->Find("Spark"), nullptr);
}

// Gravity has to act as an acceleration, not as a force: masses of 0.1 and 50 with the same scale
// must reach the same speed. Given as a plain force it would move the light ball 500 times as fast
// as the heavy one.
TEST_F(SceneBehavioursTest, CustomGravityAcceleratesAnyMassAlike) {
    float x = 0;
    // Builds a ball with a collider, a body and its own gravity, and returns the body so that the
    // test can read its speed. The captured x grows by 5 at each call.
    auto drop = [&](float mass, float scale) {
        GameObject* go = engine->CreateGameObject("Ball");
        go->GetTransform().SetPosition({x += 5, 0, 0});  // apart, so that they never touch
        go->AddComponent<SphereCollider>();
        auto* body = go->AddComponent<Rigidbody>();
        body->Mass = mass;
        auto* g = go->AddComponent<CustomGravity>();
        g->Rigidbody = body;
        g->gravityScale = scale;
        return body;
    };
    Rigidbody* light = drop(0.1f, 2);
    Rigidbody* heavy = drop(50, 2);
    // A scale of 0 means no pull at all, so this ball also shows that the engine's own gravity is
    // not acting on it.
    Rigidbody* floating = drop(1, 0);
    StepSeconds(1);
    // The engine's gravity has to be off for the body. If both pulled, the speed after 1 s would
    // be near 9.81 * 3 = 29.4 instead of 9.81 * 2 = 19.6.
    EXPECT_FALSE(light->UseGravity);
    EXPECT_NEAR(light->GetVelocity().y, -9.81f * 2, 0.5f);
    EXPECT_NEAR(heavy->GetVelocity().y, light->GetVelocity().y, 1e-3f);
    EXPECT_NEAR(floating->GetVelocity().y, 0, 1e-4f);
}

// The offset is turned with the target before it is added: (0, 0, 1) under a 90 degree yaw becomes
// (1, 0, 0), so a target at (1, 2, 3) puts the piece at (2, 2, 3). Rotate comes on top of the
// target's turn, giving angles of (0, 90, 30).
TEST_F(SceneBehavioursTest, TransformBindFollowsTheTargetsPointAndTurnOnlyWhileFollowing) {
    GameObject* target = engine->CreateGameObject("Hand");
    target->GetTransform().SetPosition({1, 2, 3});
    target->GetTransform().SetEulerAngles({0, 90, 0});
    auto* bind = engine->CreateGameObject("Piece")->AddComponent<TransformBind>();
    bind->Target = target;
    bind->Offset = {0, 0, 1};
    bind->Rotate = {0, 0, 30};
    // Having a Target is not enough: until SetFollow(true) a frame leaves the piece at the origin.
    Step();
    EXPECT_EQ(bind->GetTransform().Position(), Vector3(0));
    bind->SetFollow(true);
    Step();
    const Vector3 p = bind->GetTransform().Position();
    EXPECT_NEAR(p.x, 2, 1e-5f);  // one unit along the target's forward, which points along +x
    EXPECT_NEAR(p.z, 3, 1e-5f);
    const Vector3 e = bind->GetTransform().EulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);
}

// The label is never handed a camera; it finds one by the MainCamera tag. It takes over the
// camera's rotation as it is, rather than turning towards the camera's position.
TEST_F(SceneBehavioursTest, AlignToViewTakesTheMainCameraAndAskesAgainWhenItGoes) {
    GameObject* cam = engine->CreateGameObject("Cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->GetTransform().SetEulerAngles({20, 30, 0});
    auto* align = engine->CreateGameObject("Label")->AddComponent<AlignToView>();
    Step();
    EXPECT_LT(Quat::Angle(align->GetTransform().Rotation(), cam->GetTransform().Rotation()), 1e-3f);
    // Destroy is deferred, so for the rest of this frame the old camera still exists beside the
    // new one. That is why two steps follow: the first ends with the old camera freed, and in the
    // second just the new one is left to be found.
    engine->Destroy(cam);
    GameObject* other = engine->CreateGameObject("Cam2");
    other->SetTag("MainCamera");
    other->AddComponent<Camera>();
    // Far from the first camera's angles, so a label still holding the old rotation would fail the
    // check.
    other->GetTransform().SetEulerAngles({0, 180, 0});
    Step(2);
    EXPECT_LT(Quat::Angle(align->GetTransform().Rotation(), other->GetTransform().Rotation()), 1e-3f);
}

// Follows one copy through the whole cycle: spawned, returned by itself, spawned again, returned
// by hand and destroyed while it lies in the pool.
TEST_F(SceneBehavioursTest, PooledEffectGoesBackToThePoolWhenItsParticlesStop) {
    GameObject* original = engine->CreatePrototypeObject("Puff");
    auto* ps = original->AddComponent<ParticleSystem>();
    // A looping effect would never stop and so never return. Emission of 0.2 s plus a particle
    // life of 0.1 s ends by about 0.3 s, and the test waits twice that.
    ps->Looping = false;
    ps->Duration = 0.2f;
    ps->StartLifetime = {0.1f};
    original->AddComponent<PooledItem>();
    auto& pool = *engine->GetSystem<ObjectPool>();
    GameObject* a = pool.Spawn(*original);
    auto* item = a->GetComponent<PooledItem>();
    EXPECT_FALSE(item->IsDespawned());
    StepSeconds(0.6);
    EXPECT_TRUE(item->IsDespawned());
    EXPECT_FALSE(a->ActiveSelf());
    // Kept copies are counted per prototype, which is why the original is passed and not the copy.
    EXPECT_EQ(pool.Pooled(*original), 1u);
    // The next spawn reuses it, switched on and counted as out again.
    EXPECT_EQ(pool.Spawn(*original), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(item->IsDespawned());
    EXPECT_EQ(pool.Pooled(*original), 0u);
    // A kept copy destroyed by someone else is forgotten, not handed out again.
    pool.Despawn(*a);
    // The pool still holds this copy, as it was just given back. Once the frame ends the pointer
    // would dangle, so the pool must have dropped it by then.
    engine->Destroy(a);
    Step();
    EXPECT_EQ(pool.Pooled(*original), 0u);
    // Checked for non-null and not against a, because a new object may happen to be placed at the
    // old one's address.
    EXPECT_NE(pool.Spawn(*original), nullptr);
}

TEST_F(SceneBehavioursTest, SmallHelpersSetWhatTheySay) {
    auto* ps1 = engine->CreateGameObject("A")->AddComponent<ParticleSystem>();
    auto* ps2 = engine->CreateGameObject("B")->AddComponent<ParticleSystem>();
    auto* modify = engine->CreateGameObject("Fx")->AddComponent<ParticleModify>();
    // The null entry in the middle must be skipped without ending the loop, so that ps2 behind it
    // is still coloured.
    modify->PsrColorNeedSets = {ps1, nullptr, ps2};
    modify->SetColor({1, 0, 0, 1});
    EXPECT_EQ(ps1->MaterialColor, Color(1, 0, 0, 1));
    EXPECT_EQ(ps2->MaterialColor, Color(1, 0, 0, 1));

    auto* image = engine->CreateGameObject("Img")->AddComponent<Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // Replaces the alpha alone; red, green and blue must come through unchanged.
    CUtils::SetOpacity(*image, 0.25f);
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));

    // A collision without contacts has no point to give, so the second argument comes back as the
    // fallback.
    Collision none;
    EXPECT_EQ(Util::GetContactPoint(none, {1, 2, 3}), Vector3(1, 2, 3));

    // Clears the URLs opened so far, since the check below counts them and expects exactly one.
    platform::Application::ResetForTests();
    RateEvent().Run();
    ASSERT_EQ(platform::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(platform::Application::OpenedUrls()[0],
              "market://details?id=" + platform::Application::Identifier());
}

// The controller's default state is Idle, so finding Cheer shows that the behaviour chose the
// state. Eight fans are checked because the start is random and one draw inside the range would
// prove little.
TEST_F(SceneBehavioursTest, AnimStartRandomStartsWithinItsRange) {
    WriteContent("Animators/Crowd",
                 R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 2, "loop": true},
                                                                           {"name": "Cheer", "length": 2, "loop": true}]})");
    for (int i = 0; i < 8; ++i) {
        GameObject* go = engine->CreateGameObject("Fan");
        auto* anim = go->AddComponent<Animator>();
        anim->SetController("Animators/Crowd");
        auto* r = go->AddComponent<AnimStartRandom>();
        r->Anim = anim;
        r->animName = "Cheer";
        r->startTimeRangeMin = 0.25f;
        r->startTimeRangeMax = 0.5f;
    }
    Step();
    for (Animator* a : engine->FindObjectsOfType<Animator>()) {
        const AnimatorStateInfo info = a->GetCurrentStateInfo();
        EXPECT_EQ(info.name, "Cheer");
        EXPECT_GE(info.normalizedTime, 0.25f);
        // The step has already moved the animation on by one frame: 1/60 s of a 2 s state is 1/120
        // of its length. The upper limit allows for that and a little rounding.
        EXPECT_LE(info.normalizedTime, 0.5f + 1.f / 60 / 2 + 1e-4f);
    }
}

// The clip lifts the object from 0 to 4 in 2 s, so a normalized time of 0.5 is 1 s in and a height
// of 2. PlayAutomatically is off so that nothing but the helpers moves it.
TEST_F(SceneBehavioursTest, ClipHelpersPoseAndRestartTheDefaultClip) {
    WriteContent("Animations/Lift", R"({"length": 2, "tracks": [{"path": "", "property": "localPosition",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 4, 0]}]}]})");
    WriteContent("Scenes/Lift", R"({"objects": [{"name": "Lift", "components": [
        {"type": "Animation", "Clip": "Animations/Lift", "PlayAutomatically": false}]}]})");
    engine->LoadSceneNow("Lift");
    GameObject* go = engine->Find("Lift");
    auto* anim = go->GetComponent<Animation>();
    QuentaEngineExtension::MoveToNormalizedTime(*anim, 0.5f);
    EXPECT_NEAR(go->GetTransform().LocalPosition().y, 2, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying());
    // If the clip were running, ten frames would raise the object by a third of a unit, far beyond
    // the tolerance.
    Step(10);
    EXPECT_NEAR(go->GetTransform().LocalPosition().y, 2, 1e-4f);  // it stays posed
    QuentaEngineExtension::PlayFromStart(*anim);
    EXPECT_TRUE(anim->IsPlaying());
    // Thirty frames are 0.5 s, so a clip played from its start stands at height 1. Had it gone on
    // from the pose it would be at 3. The tolerance of 0.1 is worth three frames.
    Step(30);
    EXPECT_NEAR(go->GetTransform().LocalPosition().y, 1, 0.1f);
}

}  // namespace
