// Tweens driven by a headless engine: timing, easing, time scale, loops, delays, From and relative
// values, control by handle and by target, targets dying, callbacks that make and kill tweens, paths,
// shakes, and a warm frame that allocates nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;
namespace Quat = engine::Quat;

using TweenTest = TweenFixture;

// Drives single tweens frame by frame and compares the target's values with results worked out
// from start, end, ease and elapsed time. Most tests make objects through the fixture, start
// tweens from the Tweens functions, chain settings on the returned handle and then step the
// engine; nothing moves between steps except through From, Complete or a direct write. Frames last
// 1/60 s unless a step says otherwise. Handles are kept to control a tween and to check that they
// turn inactive once it has ended. Completions are counted or logged, since a missing, doubled or
// misplaced callback matters as much as a wrong value.
TEST_F(TweenTest, MoveReachesTheTargetAtItsDurationAndHolds) {
    engine::Transform& linear = Make("linear");
    engine::Transform& eased = Make("eased");
    int completions = 0;
    Tween t = Tweens::Move(linear, {6, 0, 0}, 0.6f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Move(eased, {6, 0, 0}, 0.6f);  // no ease named: OutQuad

    Step(18);
    ExpectNear(linear.Position(), {3, 0, 0});
    // Half the time has passed, and OutQuad at 0.5 is 0.75, so 6 * 0.75 = 4.5 where the linear one
    // is at 3.
    ExpectNear(eased.Position(), {4.5f, 0, 0});
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.3f);
    // Frame 35 of 36: one frame short of the end, the tween must still be active and its callback
    // unfired.
    Step(17);
    EXPECT_TRUE(t.IsActive());
    EXPECT_LT(linear.Position().x, 6.f);
    EXPECT_EQ(completions, 0);
    Step(1);  // 36 frames of 1/60 s: 0.6 s
    EXPECT_EQ(linear.Position(), Vector3(6, 0, 0));
    EXPECT_EQ(eased.Position(), Vector3(6, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());

    // Ended: nothing writes the position any more.
    linear.SetPosition({1, 1, 1});
    Step(10);
    EXPECT_EQ(linear.Position(), Vector3(1, 1, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AxisAndLocalFormsWriteOnlyWhatTheyName) {
    engine::Transform& both = Make("both", {0, 0, 7});
    // Two single-axis tweens share one position. Each leaves the other axes alone, so both arrive
    // and z keeps its 7.
    Tweens::LocalMoveY(both, 2, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(both, 4, 1).SetEase(Ease::Linear);
    engine::Transform& parent = Make("parent", {10, 0, 0});
    engine::Transform& world = Make("world", {0, 0, 0}, &parent);
    engine::Transform& local = Make("local", {0, 0, 0}, &parent);
    // The child starts at world (10, 0, 0) because of its parent, so this world target is a local
    // move to (0, 5, 0). LocalMove below reaches the same place with parent-relative numbers.
    Tweens::Move(world, {10, 5, 0}, 1);
    Tweens::LocalMove(local, {0, 5, 0}, 1);
    engine::Transform& scaled = Make("scaled");
    Tweens::ScaleY(scaled, 3, 1);
    engine::Transform& grown = Make("grown");
    Tweens::Scale(grown, 2, 1);

    StepSeconds(1);
    EXPECT_EQ(both.LocalPosition(), Vector3(4, 2, 7));
    ExpectNear(world.LocalPosition(), {0, 5, 0});
    ExpectNear(local.Position(), {10, 5, 0});
    EXPECT_EQ(scaled.LocalScale(), Vector3(1, 3, 1));
    EXPECT_EQ(grown.LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, OfTwoTweensOnOneValueTheLaterCreatedWritesLast) {
    engine::Transform& tr = Make("tr");
    Tweens::Move(tr, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Tweens::Move(tr, {0, 0, 5}, 0.5f).SetEase(Ease::Linear);
    Step(15);
    // Both tweens write the whole vector, and the second has covered half of its 5 on z. Had the
    // first written last, z would not show that progress.
    EXPECT_NEAR(tr.Position().z, 2.5f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(tr.Position(), Vector3(0, 0, 5));

    // A heart turning black while its alpha dips to 0.5 and comes back: colour and alpha overlap.
    auto* heart = engine->CreateGameObject("heart")->AddComponent<engine::Renderer>();
    Tweens::Color(*heart, engine::Color::Black(), 0.3f);
    // 0.05 s is three frames and the way back six, inside the 18 frames of the colour tween.
    // Created later, both fades write alpha after the colour tween has written the whole colour.
    Tweens::Fade(*heart, 0.5f, 0.05f).OnComplete([heart] { Tweens::Fade(*heart, 1.f, 0.1f); });
    Step(3);
    EXPECT_FLOAT_EQ(heart->Color.a, 0.5f);
    EXPECT_GT(heart->Color.r, 0.f);
    Step(6);
    EXPECT_FLOAT_EQ(heart->Color.a, 1.f);
    // Twelve more frames make 21, past the colour tween's 18, so its final write is in as well.
    StepSeconds(0.2);
    EXPECT_EQ(heart->Color, engine::Color::Black());
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    engine::Transform& scaled = Make("scaled");
    engine::Transform& unscaled = Make("unscaled");
    Tweens::MoveX(scaled, 1, 1).SetEase(Ease::Linear);
    bool unscaledDone = false;
    Tweens::MoveX(unscaled, 1, 1).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] {
        unscaledDone = true;
    });
    Step(30);
    engine::Time::SetTimeScale(0);
    // One second at scale 0: the unscaled tween has half a second left and finishes here, while
    // the scaled one stays at 0.5.
    Step(60);
    EXPECT_NEAR(scaled.Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(unscaled.Position().x, 1.f);
    EXPECT_TRUE(unscaledDone);
    engine::Time::SetTimeScale(1);
    // The scaled tween needs just its remaining 30 frames, so the hold has cost it no progress.
    Step(30);
    EXPECT_EQ(scaled.Position().x, 1.f);
}

TEST_F(TweenTest, KillIsSilentAndCompleteJumpsToTheEndAndFires) {
    engine::Transform& killed = Make("killed");
    engine::Transform& completed = Make("completed");
    engine::Transform& endless = Make("endless");
    engine::Transform& waiting = Make("waiting");
    std::vector<std::string> log;
    Tween k = Tweens::MoveX(killed, 10, 1).OnComplete([&] { log.push_back("killed"); });
    Tween c = Tweens::MoveX(completed, 10, 1).OnComplete([&] { log.push_back("completed"); });
    Tween e = Tweens::MoveX(endless, 4, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        log.push_back("endless");
    });
    Tween w = Tweens::MoveX(waiting, 3, 1).SetDelay(5).OnComplete([&] { log.push_back("waiting"); });
    // With a duration of 0 it ends on the first frame, which puts it first in the log although it
    // was created last.
    Tween instant = Tweens::MoveX(Make("instant"), 2, 0).OnComplete([&] { log.push_back("instant"); });
    Step(90);  // 1.5 s: the endless tween is on its way back
    EXPECT_EQ(log, std::vector<std::string>({"instant", "killed", "completed"}));
    log.clear();

    k = Tweens::MoveX(killed, 20, 1).OnComplete([&] { log.push_back("killed"); });
    Step(10);
    const float held = killed.Position().x;
    k.Kill();
    // The handle is reused for a tween that is completed before any frame has run: Complete must
    // write the end value without a first update.
    c = Tweens::MoveX(completed, 0, 1).OnComplete([&] { log.push_back("completed"); });
    c.Complete();
    // At 1.5 s the tween is in its second leg, from 4 back to 0, so the end of the current loop is
    // 0 and not the target 4. Having no last loop, it can complete in no other way.
    e.Complete();  // ends the loop it is in: back at the start
    // 1.5 s into a delay of 5 s: completing skips the rest of the wait and goes straight to the
    // end value.
    w.Complete();
    Step(30);
    EXPECT_EQ(killed.Position().x, held);
    EXPECT_EQ(completed.Position().x, 0.f);
    EXPECT_EQ(endless.Position().x, 0.f);
    EXPECT_EQ(waiting.Position().x, 3.f);
    EXPECT_EQ(log, std::vector<std::string>({"completed", "endless", "waiting"}));
    EXPECT_FALSE(k.IsActive() || c.IsActive() || e.IsActive() || w.IsActive() || instant.IsActive());

    // Again on ended tweens: nothing happens.
    k.Kill();
    c.Complete();
    e.Complete();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, StaleHandlesNeverReachATweenThatReusedTheirSlot) {
    // A default handle refers to no tween. Every call on it does nothing, and the setters still
    // return something to chain on, so callers need no check first.
    Tween none;
    none.Kill();
    none.Complete();
    none.SetEase(Ease::Linear).SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());

    engine::Transform& a = Make("a");
    engine::Transform& b = Make("b");
    // 0.05 s is three frames, so the tween is over within the five steps and its slot is free
    // again.
    Tween old = Tweens::MoveX(a, 1, 0.05f);
    Step(5);
    ASSERT_FALSE(old.IsActive());
    const size_t pool = System().PoolSize();
    Tween fresh = Tweens::MoveX(b, 1, 1);
    EXPECT_EQ(System().PoolSize(), pool);  // the ended tween's slot is reused
    // The old handle names the same slot as the new tween, so these calls would stop, pause or
    // finish the wrong one if a handle were nothing but a slot number.
    old.Kill();
    old.Pause();
    old.Complete();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_NE(old, fresh);
    StepSeconds(1);
    EXPECT_EQ(b.Position().x, 1.f);
}

TEST_F(TweenTest, ByTargetKillCompleteAndLookup) {
    engine::Transform& tr = Make("tr");
    auto* r = tr.GetGameObject().AddComponent<engine::Renderer>();
    engine::Transform& other = Make("other");
    std::vector<std::string> log;
    // The completion starts another tween on the same target while Complete(tr) is still working
    // through that target's tweens.
    Tweens::Move(tr, {1, 2, 3}, 1).OnComplete([&] {
        log.push_back("move");
        // Started by a completion: runs on after Complete returns.
        Tweens::MoveX(tr, 9, 1).OnComplete([&] { log.push_back("after"); });
    });
    Tweens::Scale(tr, 2, 1).SetDelay(3).OnComplete([&] { log.push_back("scale"); });
    Tweens::Color(*r, engine::Color::Black(), 1).OnComplete([&] { log.push_back("color"); });
    Tweens::MoveX(other, 5, 1);
    Step(10);
    EXPECT_TRUE(Tweens::IsTweening(tr));
    EXPECT_TRUE(Tweens::IsTweening(other.GetGameObject()));

    // The three are the move, the scale still waiting on its delay, and the colour tween of the
    // renderer on the same object. The tween begun by the move's completion is not counted or
    // completed, or "after" would be in the log.
    EXPECT_EQ(Tweens::Complete(tr), 3);
    EXPECT_EQ(log, std::vector<std::string>({"move", "scale", "color"}));
    EXPECT_EQ(tr.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(tr.LocalScale(), Vector3(2));
    EXPECT_EQ(r->Color, engine::Color::Black());
    EXPECT_TRUE(Tweens::IsTweening(tr));  // the one the completion started

    // Just the tween started by the completion is left. It is killed before any frame has run, so
    // x stays 1 and not 9.
    EXPECT_EQ(Tweens::Kill(tr), 1);
    EXPECT_FALSE(Tweens::IsTweening(tr));
    EXPECT_TRUE(Tweens::IsTweening(other));
    StepSeconds(2);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(tr.Position().x, 1.f);
    EXPECT_EQ(Tweens::Kill(tr), 0);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensSilently) {
    engine::Transform& parent = Make("parent");
    engine::Transform& child = Make("child", {0, 0, 0}, &parent);
    auto* lamp = Make("lamp").GetGameObject().AddComponent<engine::Renderer>();
    int completions = 0;
    int writesAfterDestroy = 0;
    bool destroyed = false;
    Tween a = Tweens::Move(parent, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    Tween b = Tweens::LocalMoveY(child, 5, 1).OnComplete([&] { ++completions; });
    // The getter and setter touch no object, so the first argument alone ties this tween to the
    // child.
    Tween fov = Tweens::To(
        &child.GetGameObject(), [] { return 60.f; }, [&](float) { writesAfterDestroy += destroyed ? 1 : 0; },
        30.f, 1);
    Tween tint = Tweens::Color(*lamp, engine::Color::Black(), 1).OnComplete([&] { ++completions; });
    Tween lampMove = Tweens::MoveX(lamp->GetTransform(), 3, 1);
    Step(10);

    // The child goes with its parent, so the tweens bound to either must end.
    engine->Destroy(&parent.GetGameObject());
    engine->Destroy(lamp);  // the renderer alone: its object's other tweens go on
    Step(1);
    // Set after the frame that follows Destroy, so the count covers writes from then on and not
    // those made while the objects were being removed.
    destroyed = true;
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(fov.IsActive());
    EXPECT_FALSE(tint.IsActive());
    EXPECT_TRUE(lampMove.IsActive());
    // Longer than any of the durations, so a tween that had survived would have completed by now
    // and been counted.
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(writesAfterDestroy, 0);
    a.Kill();
    a.Complete();
}

// Expected x for a linear tween from 0 to 4 with two loops of 1 s, read at 1.25 s and at 2 s.
struct LoopCase {
    const char* name;
    LoopType type;
    float atQuarterOfSecondLoop;
    float atEnd;
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, TwoLoopsOfZeroToFour) {
    engine::Transform& tr = Make("tr");
    int completions = 0;
    Tweens::LocalMoveX(tr, 4, 1).SetEase(Ease::Linear).SetLoops(2, GetParam().type).OnComplete([&] {
        ++completions;
    });
    Step(75);  // 1.25 s
    EXPECT_NEAR(tr.LocalPosition().x, GetParam().atQuarterOfSecondLoop, 1e-3f);
    // One loop has already ended here without a completion: the callback belongs to the end of all
    // loops.
    EXPECT_EQ(completions, 0);
    StepSeconds(0.75);
    EXPECT_NEAR(tr.LocalPosition().x, GetParam().atEnd, 1e-5f);
    EXPECT_EQ(completions, 1);
}

// A quarter of a loop covers 1. Restart begins again at 0 and gives 1, Yoyo comes back from 4 and
// gives 3, Incremental goes on from 4 and gives 5. At the end they stand at 4, 0 and 8.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 1, 4},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 3, 0},
                                           LoopCase{"Incremental", LoopType::Incremental, 5, 8}),
                         [](const ::testing::TestParamInfo<LoopCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(TweenTest, EndlessYoyoKeepsGoingBackAndForth) {
    engine::Transform& tr = Make("tr");
    Tween t = Tweens::ScaleY(tr, 2, 0.5f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    // Both start beyond the possible scales, so the first frame replaces them.
    float lo = 10, hi = 0;
    for (int i = 0; i < 600; ++i) {
        Step(1);
        lo = std::min(lo, tr.LocalScale().y);
        hi = std::max(hi, tr.LocalScale().y);
    }
    EXPECT_TRUE(t.IsActive());
    // A leg takes 30 frames, so the turning points fall on frames and the sampled extremes come
    // this close to 1 and 2.
    EXPECT_NEAR(lo, 1.f, 1e-3f);
    EXPECT_NEAR(hi, 2.f, 1e-3f);
    EXPECT_NEAR(tr.LocalScale().y, 1.f, 1e-3f);  // 10 s: twenty legs, back at the start
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheTweenBegins) {
    engine::Transform& tr = Make("tr");
    Tween t = Tweens::MoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(24);  // 0.4 s
    EXPECT_EQ(tr.Position().x, 0.f);
    // Elapsed leaves the delay out, so it is still 0 after 0.4 s.
    EXPECT_EQ(t.Elapsed(), 0.f);
    // Moved during the delay. The start is read as 2, not 0, so half way is 2 + (10 - 2) * 0.5 =
    // 6.
    tr.SetPosition({2, 0, 0});
    StepSeconds(0.6);  // 0.5 s into the tween
    EXPECT_NEAR(tr.Position().x, 6.f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(tr.Position().x, 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndRelativeAddsToTheStart) {
    engine::Transform& from = Make("from", {0, 1, 0});
    engine::Transform& relativeFrom = Make("relativeFrom", {1, 0, 0});
    engine::Transform& relative = Make("relative", {1, 0, 0});
    engine::Transform& turned = Make("turned");
    turned.SetLocalRotation(Quat::Euler(0, 90, 0));
    // From swaps the ends: the given value becomes the start and the current one the target, here
    // 5 down to 1.
    Tweens::LocalMoveY(from, 5, 1).SetEase(Ease::Linear).From();
    // Relative and From together: the start is the current 1 plus 2, so x jumps to 3 and then
    // returns to 1.
    Tweens::LocalMoveX(relativeFrom, 2, 1).SetRelative().From();
    Tweens::LocalMoveX(relative, 2, 1).SetRelative();
    // The rotation form takes the same path: the object snaps to no rotation at once and turns
    // back to its 90 degrees.
    Tweens::LocalRotate(turned, Quat::Euler(0, 0, 0), 1).From();
    EXPECT_EQ(from.LocalPosition().y, 5.f);  // at once, before the first frame
    EXPECT_EQ(relativeFrom.LocalPosition().x, 3.f);
    EXPECT_LT(AngleBetween(turned.LocalRotation(), Quat::Identity()), 0.01f);
    Step(30);
    EXPECT_NEAR(from.LocalPosition().y, 3.f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(from.LocalPosition().y, 1.f);
    EXPECT_EQ(relativeFrom.LocalPosition().x, 1.f);
    EXPECT_EQ(relative.LocalPosition().x, 3.f);
    EXPECT_LT(AngleBetween(turned.LocalRotation(), Quat::Euler(0, 90, 0)), 0.01f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayAndAxisAddTurnsOnFromWhereItIs) {
    engine::Transform& wheel = Make("wheel");
    wheel.SetLocalRotation(Quat::Euler(0, 0, 90));
    bool stepped = false;
    Tweens::LocalAxisAdd(wheel, engine::Vec3::Right, 30, 0.5f).SetEase(Ease::InOutQuad).OnComplete([&] {
        stepped = true;
        // The second turn starts from where the first one ended, so the two add up to 60 degrees
        // after 1 s.
        Tweens::LocalAxisAdd(wheel, engine::Vec3::Right, 30, 0.5f).SetEase(Ease::InOutQuad);
    });
    engine::Transform& spin = Make("spin");
    // 360 degrees ends on the rotation it began with, so blending between the two end rotations
    // would show no motion. The angle itself has to be tweened, which the check at half time tells
    // apart.
    Tweens::LocalAxisAdd(spin, engine::Vec3::Up, 360, 1).SetEase(Ease::Linear);
    engine::Transform& tilt = Make("tilt");
    // -90 and 270 are the same rotation. The short way is 90 degrees, so half time must show 45
    // and not the 135 of the long way round.
    Tweens::Rotate(tilt, Vector3(0, 0, -90), 1).SetEase(Ease::Linear);
    engine::Transform& half = Make("half");
    Tweens::LocalRotate(half, Vector3(0, 180, 0), 1);

    Step(30);
    EXPECT_TRUE(stepped);
    // The added turn is multiplied on the right, so it goes round the wheel's own axis after its
    // initial 90 degrees, not round the parent's.
    EXPECT_LT(AngleBetween(wheel.LocalRotation(), Quat::Euler(0, 0, 90) * Quat::AngleAxis(30, {1, 0, 0})),
              0.01f);
    EXPECT_NEAR(AngleBetween(spin.LocalRotation(), Quat::Identity()), 180.f, 0.05f);  // a full turn, not none
    EXPECT_NEAR(AngleBetween(tilt.Rotation(), Quat::Identity()), 45.f, 0.05f);
    StepSeconds(0.5);
    EXPECT_LT(AngleBetween(wheel.LocalRotation(), Quat::Euler(0, 0, 90) * Quat::AngleAxis(60, {1, 0, 0})),
              0.01f);
    EXPECT_LT(AngleBetween(spin.LocalRotation(), Quat::Identity()), 0.01f);
    EXPECT_LT(AngleBetween(tilt.Rotation(), Quat::Euler(0, 0, 270)), 0.01f);
    EXPECT_LT(AngleBetween(half.LocalRotation(), Quat::Euler(0, 180, 0)), 0.01f);
}

TEST_F(TweenTest, CustomValuesTweenThroughTheirGetterAndSetter) {
    struct Camera {
        float fov = 60;
        Vector3 anchor{0};
        engine::Color tint = engine::Color::White();
    } cam;
    // The object merely gives the tweens an owner; the values live in a local struct that the
    // lambdas capture by reference and that outlasts the steps.
    engine::GameObject* owner = engine->CreateGameObject("camera");
    Tweens::To(
        owner, [&] { return cam.fov; }, [&](float v) { cam.fov = v; }, 30.f, 1)
        .SetEase(Ease::Linear);
    // No ease is set on this tween and the next, so they follow the default. That is why only the
    // linear one is checked half way.
    Tweens::To(
        owner, [&] { return cam.anchor; }, [&](const Vector3& v) { cam.anchor = v; }, Vector3(0, 100, 0), 1);
    Tweens::To(
        owner, [&] { return cam.tint; }, [&](const engine::Color& c) { cam.tint = c; },
        engine::Color::Clear(), 1);
    Step(30);
    EXPECT_NEAR(cam.fov, 45.f, 1e-3f);
    StepSeconds(0.5);
    // The last write is the target itself, so exact comparison holds for numbers, vectors and
    // colours alike.
    EXPECT_EQ(cam.fov, 30.f);
    EXPECT_EQ(cam.anchor, Vector3(0, 100, 0));
    EXPECT_EQ(cam.tint, engine::Color::Clear());
}

TEST_F(TweenTest, ACurveEaseShapesTheChange) {
    engine::Transform& jumper = Make("jumper");
    engine::AnimationCurve jump({{0, 0, 0, 2}, {0.5f, 1, 0, 0}, {1, 0, -2, 0}});
    // The curve takes the place of the ease: its value scales the change from 0 to 2, so y is
    // twice the curve's value at that time.
    Tweens::LocalMoveY(jumper, 2, 1).SetEase(jump);
    Step(15);
    // 0.25 s is the middle of the first span, which lasts 0.5 s: 0.125 * 0.5 * 2 + 0.5 = 0.625.
    EXPECT_NEAR(jumper.LocalPosition().y, 2 * 0.625f, 1e-3f);
    Step(15);
    EXPECT_NEAR(jumper.LocalPosition().y, 2.f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(jumper.LocalPosition().y, 0.f, 1e-5f);  // up and back down: the curve ends at 0
}

TEST_F(TweenTest, PauseHoldsPlayResumesAndOnUpdateRunsOnlyWhilePlaying) {
    float fill = 1;
    int updates = 0;
    // No owner is given, so no object's destruction ends this tween. Over 8 s, 60 frames take
    // exactly 1/8 off the fill.
    Tween t = Tweens::To(
                  nullptr, [&] { return fill; }, [&](float f) { fill = f; }, 0.f, 8)
                  .SetEase(Ease::Linear)
                  .OnUpdate([&] { ++updates; });
    Step(60);
    EXPECT_NEAR(fill, 0.875f, 1e-4f);
    EXPECT_EQ(updates, 60);
    t.Pause();
    Step(60);
    // A second passes while paused: neither the value nor the update count may move, yet the
    // handle stays active.
    EXPECT_NEAR(fill, 0.875f, 1e-4f);
    EXPECT_EQ(updates, 60);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.TogglePause();
    Step(60);
    EXPECT_NEAR(fill, 0.75f, 1e-4f);
    // Toggled to paused and resumed by Play before any frame, so the next second counts in full.
    t.TogglePause();
    t.Play();
    Step(60);
    EXPECT_NEAR(fill, 0.625f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensIncludingTheirOwn) {
    engine::Transform& tr = Make("tr");
    engine::Transform& other = Make("other");
    std::vector<std::string> log;
    Tween later;
    Tween replacement;
    Tweens::MoveX(tr, 1, 0.5f).OnComplete([&] {
        log.push_back("first");
        // At this moment the system is in the middle of updating tweens, and the killed one is at
        // half of its 1 s; its completion must not show up in the log.
        later.Kill();  // running, created after this one
        replacement = Tweens::MoveX(tr, 3, 0.5f).OnComplete([&] { log.push_back("replacement"); });
    });
    later = Tweens::MoveZ(other, 1, 1).OnComplete([&] { log.push_back("later"); });
    Tween self;
    // The callback kills its own tween and then sets a new callback while it is itself running.
    // The handle is already dead by then, so the new callback must be dropped.
    self = Tweens::MoveY(other, 4, 1).SetEase(Ease::Linear).OnUpdate([&] {
        if (other.Position().y >= 2) {
            self.Kill();
            self.OnUpdate([&] { log.push_back("replaced callback"); });
        }
    });
    // A chain: each completion starts the next leg, and kills and completes handles that have ended.
    Tween leg;
    int legs = 0;
    std::function<void()> next = [&] {
        // On the first call the handle refers to the tween whose completion is running. It counts
        // as ended already, so neither call may fire the completion again and recurse.
        leg.Kill();
        leg.Complete();
        // Five legs of 0.1 s each: the count reaches 5 in the last completion, which starts no
        // other.
        if (++legs < 5) leg = Tweens::MoveX(Make("leg"), 1, 0.1f).OnComplete(next);
    };
    leg = Tweens::MoveX(Make("leg"), 1, 0.1f).OnComplete(next);

    StepSeconds(2);
    EXPECT_EQ(log, std::vector<std::string>({"first", "replacement"}));
    EXPECT_EQ(tr.Position().x, 3.f);
    EXPECT_NEAR(other.Position().y, 2.f, 0.1f);
    EXPECT_EQ(legs, 5);
    EXPECT_FALSE(replacement.IsActive());
}

TEST_F(TweenTest, PathsGoThroughTheirPointsAtAnEvenSpeed) {
    engine::Transform& straight = Make("straight");
    // The path begins at the object's own position, so the legs are 1 and 2 long. Even speed means
    // equal time per length and not per leg: after a third of the time the object is just at the
    // first corner.
    Tweens::Path(straight, {{1, 0, 0}, {1, 2, 0}}, 0.6f).SetEase(Ease::Linear);
    engine::Transform& parent = Make("parent", {0, 10, 0});
    engine::Transform& local = Make("local", {0, 0, 0}, &parent);
    Tweens::LocalPath(local, {{0, 0, 4}}, 0.6f);
    Step(12);  // a third of the time, a third of the length 3
    ExpectNear(straight.Position(), {1, 0, 0});
    Step(12);
    ExpectNear(straight.Position(), {1, 1, 0});
    Step(12);
    EXPECT_EQ(straight.Position(), Vector3(1, 2, 0));
    // The parent's offset of 10 on y shows that the points of LocalPath are relative to the
    // parent.
    EXPECT_EQ(local.Position(), Vector3(0, 10, 4));

    // A Catmull-Rom curve passes through every way point, bends between them, and ends on the last.
    engine::Transform& curve = Make("curve");
    const std::vector<Vector3> points = {{2, 1, 0}, {4, 0, 0}, {6, 1, 3}};
    Tweens::Path(curve, points, 1, engine::PathType::CatmullRom).SetEase(Ease::Linear);
    std::vector<float> closest(points.size(), 1e9f);
    float offLine = 0;
    for (int i = 0; i < 600; ++i) {
        // Fine steps, so that a sample falls near each way point: the straight distances add up to
        // about 8.2, or 0.014 per frame, well under the limit of 0.03.
        Step(1, 1 / 600.f);
        const Vector3 p = curve.Position();
        for (size_t k = 0; k < points.size(); ++k)
            closest[k] = std::min(closest[k], engine::Vec3::Distance(p, points[k]));
        // Distance from the straight line between the start and the first way point, taken at the
        // same x. It would stay near 0 if the path did not bend.
        if (p.x < 2) offLine = std::max(offLine, engine::Vec3::Distance(p, points[0] * (p.x / 2)));
    }
    for (float d : closest) EXPECT_LT(d, 0.03f);
    EXPECT_GT(offLine, 0.05f);
    EXPECT_EQ(curve.Position(), points.back());
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthFadeAndReturnToTheStart) {
    // A fixed seed makes the thresholds below repeatable.
    System().GetRandom().InitState(3);
    engine::Transform& tr = Make("tr", {1, 2, 3});
    Tween t = Tweens::ShakePosition(tr, 1, 0.5f, 10, 90, true);
    float early = 0, late = 0, largest = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        const float off = engine::Vec3::Distance(tr.Position(), {1, 2, 3});
        largest = std::max(largest, off);
        // The largest offset of the first 20 frames is compared with that of the last 20, as
        // single frames of a shake may be small by chance.
        if (i < 20) early = std::max(early, off);
        if (i >= 40) late = std::max(late, off);
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tr.Position(), Vector3(1, 2, 3));
    // The strength bounds the length of the whole offset and not each axis apart; the small margin
    // is for rounding.
    EXPECT_LE(largest, 0.5f + 1e-4f);
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early);

    engine::Transform& head = Make("head");
    head.SetLocalRotation(Quat::Euler(10, 20, 30));
    // Here the last argument is false and the strength is given per axis, on z alone. The head
    // must still come back to its starting rotation when the time is up.
    Tweens::ShakeRotation(head, 0.5f, Vector3(0, 0, 20), 20, 45, false);
    Step(10);
    EXPECT_GT(AngleBetween(head.LocalRotation(), Quat::Euler(10, 20, 30)), 0.5f);
    StepSeconds(0.5);
    EXPECT_LT(AngleBetween(head.LocalRotation(), Quat::Euler(10, 20, 30)), 0.01f);

    // The shake generator is seeded: the same seed shakes the same way.
    std::vector<Vector3> runs[2];
    for (auto& run : runs) {
        // Seed and position are both reset ahead of each run. 30 frames cover the full 0.5 s, so
        // no shake from the first run reaches into the second.
        System().GetRandom().InitState(7);
        tr.SetPosition({1, 2, 3});
        Tweens::ShakePosition(tr, 0.5f, 1, 10, 90, true);
        for (int i = 0; i < 30; ++i) {
            Step(1);
            run.push_back(tr.Position());
        }
    }
    // Exact equality of all 30 positions: one extra random draw in either run would break it.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TweenTest, WarmFramesAllocateNothingWhileTweensRunEndAndStart) {
    // 200 endless tweens, and 50 short ones that each start their successor when they end.
    for (int i = 0; i < 200; ++i) {
        engine::Transform& tr = Make("runner", {float(i), 0, 0});
        // The durations run from 0.5 to 2.49 s, so the turning points are spread over many frames.
        Tweens::Move(tr, {float(i), 5, 0}, 0.5f + 0.01f * i).SetLoops(-1, LoopType::Yoyo);
        Tweens::Fade(*tr.GetGameObject().AddComponent<engine::Renderer>(), 0, 1)
            .SetLoops(-1, LoopType::Restart);
    }
    // A callback that starts the next tween and hands it a copy of itself. The target is the
    // negated height, so y swings between 1 and -1. The copy is needed because the first Relay is
    // a temporary that is gone after its statement; the transform behind the pointer must outlive
    // the tweens.
    struct Relay {
        engine::Transform* tr;
        float length;
        void operator()() const { Tweens::LocalMoveY(*tr, -tr->LocalPosition().y, length).OnComplete(*this); }
    };
    for (int i = 0; i < 50; ++i) {
        engine::Transform& tr = Make("relay", {0, 1, float(i)});
        Relay{&tr, 0.05f + 0.01f * (i % 7)}();
    }
    // Two seconds of warm-up: the relays, at 0.05 to 0.11 s each, change over many times, so
    // storage that grows on demand has reached its size before counting starts.
    Step(120);
    engine::TweenSystem& sys = System();
    const uint64_t before = testing_support::AllocationCount();
    // Calls the tween system directly, so allocations by the rest of an engine frame stay out of
    // the count. Ending tweens and starting their successors falls inside it.
    for (int i = 0; i < 300; ++i) sys.UpdateTweens();
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    // 200 moves, 200 fades and 50 relays. An ended relay is replaced from its own completion, so
    // the total stays the same after any update.
    EXPECT_EQ(sys.AliveCount(), 450);
}

}  // namespace
