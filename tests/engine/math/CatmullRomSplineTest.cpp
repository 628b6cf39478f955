// The closed Catmull-Rom spline and its follower: percents wrap on a closed curve and clamp on an
// open one, projecting a curve point finds its percent again, and a follower moves at its speed in
// world units and wraps round.

#include <gtest/gtest.h>

#include <cmath>

#include "AllocationCounter.h"
#include "EngineFixture.h"
#include "engine/math/CatmullRomSpline.h"
#include "engine/math/SplineFollower.h"
#include "engine/math/SplinePath.h"

using namespace engine;

namespace {

// A square of side 2 round the origin in the xz plane; the curve bulges a little beyond it.
const std::vector<Vector3> kSquare = {{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(CatmullRomSpline, ClosedCurvePassesThroughItsPointsAndWrapsAtOne) {
    CatmullRomSpline s(kSquare, true);
    ExpectNear(s.EvaluatePosition(0), kSquare[0]);
    ExpectNear(s.EvaluatePosition(1), kSquare[0]);
    ExpectNear(s.EvaluatePosition(2.25), s.EvaluatePosition(0.25));
    ExpectNear(s.EvaluatePosition(-0.25), s.EvaluatePosition(0.75));
    // By symmetry each control point sits a quarter of the arc length further on.
    for (int i = 0; i < 4; ++i) ExpectNear(s.EvaluatePosition(i * 0.25), kSquare[size_t(i)], 2e-3f);
    EXPECT_GT(s.Length(), 8.f);  // longer than the square's perimeter: the curve bulges out
    EXPECT_LT(s.Length(), 2 * 3.1416f * std::sqrt(2.f));
}

TEST(CatmullRomSpline, RepeatedClosingPointIsDroppedAndOpenCurvesClamp) {
    std::vector<Vector3> repeated = kSquare;
    repeated.push_back(kSquare[0]);
    CatmullRomSpline closed(repeated, true);
    EXPECT_EQ(closed.Points().size(), 4u);
    EXPECT_NEAR(closed.Length(), CatmullRomSpline(kSquare, true).Length(), 1e-4f);

    CatmullRomSpline open(kSquare, false);
    ExpectNear(open.EvaluatePosition(0), kSquare.front());
    ExpectNear(open.EvaluatePosition(1), kSquare.back());
    ExpectNear(open.EvaluatePosition(1.5), kSquare.back());
    ExpectNear(open.EvaluatePosition(-1), kSquare.front());
}

TEST(CatmullRomSpline, ProjectingACurvePointGivesItsPercentBack) {
    CatmullRomSpline s(kSquare, true);
    for (double p : {0.0, 0.1, 0.33, 0.5, 0.74, 0.9, 0.999}) {
        const double back = s.Project(s.EvaluatePosition(p));
        // On a closed curve 0.999 and 0.0 are neighbours: compare along the loop.
        const double gap = std::fabs(back - p);
        EXPECT_LT(std::min(gap, 1 - gap), 2e-3) << p;
    }
    // A point off the curve projects onto its nearest part: beside the first point, outside.
    EXPECT_LT(std::min(s.Project({3, 0, 1.2f}), 1 - s.Project({3, 0, 1.2f})), 0.06);
    // Off the plane the height does not matter.
    EXPECT_NEAR(s.Project({-1, 5, -1}), 0.5, 2e-3);
}

TEST(CatmullRomSpline, DegenerateCurvesAnswerWithoutFailing) {
    CatmullRomSpline none;
    EXPECT_EQ(none.Length(), 0.f);
    EXPECT_EQ(none.Project({1, 2, 3}), 0.0);
    ExpectNear(none.EvaluatePosition(0.5), Vector3(0));
    const std::vector<Vector3> one = {{4, 5, 6}};
    CatmullRomSpline single(one, true);
    ExpectNear(single.EvaluatePosition(0.7), one[0]);
    EXPECT_EQ(single.EvaluateDirection(0.7), Vector3(0));
}

class SplineFollowerTest : public EngineFixture {
  protected:
    SplineFollower& Make(float speed, bool closed) {
        GameObject* path = engine->CreateGameObject("Path");
        path->GetTransform().SetPosition({10, 0, 0});  // the path is in the object's local space
        auto* spline = path->AddComponent<SplinePath>();
        spline->Points = kSquare;
        spline->Closed = closed;
        auto* follower = engine->CreateGameObject("Needle")->AddComponent<SplineFollower>();
        follower->Spline = spline;
        follower->FollowSpeed = speed;
        return *follower;
    }
};

TEST_F(SplineFollowerTest, MovesItsSpeedInWorldUnitsAndWrapsRound) {
    SplineFollower& f = Make(2, true);
    Step();
    ExpectNear(f.GetTransform().Position(), Vector3(11, 0, 1));
    f.Follow = true;
    const double start = engine->GetClock().time;
    StepSeconds(1);
    const float length = f.Spline->Length();
    auto expected = [&] {
        const double p = 2.0 * (engine->GetClock().time - start) / length;
        return p - std::floor(p);
    };
    EXPECT_NEAR(f.GetPercent(), expected(), 1e-4);
    ExpectNear(f.GetTransform().Position(), f.Spline->EvaluatePosition(f.GetPercent()));
    // Round the loop and a little more: the percent wraps, it never passes 1.
    StepSeconds(length / 2);
    EXPECT_LT(f.GetPercent(), 0.5);
    EXPECT_NEAR(f.GetPercent(), expected(), 1e-4);
    f.Follow = false;
    const Vector3 stopped = f.GetTransform().Position();
    Step(10);
    ExpectNear(f.GetTransform().Position(), stopped);
}

TEST_F(SplineFollowerTest, JumpsToTheNearestPointAndStopsAtTheEndOfAnOpenPath) {
    SplineFollower& f = Make(-3, false);
    Step();
    // Just outside the third control point: the follower lands on the curve there, no farther from
    // the query than the control point itself.
    const Vector3 query(9, 0, -1.1f);
    f.SetPercent(f.Spline->Project(query));
    EXPECT_LE(Vec3::Distance(f.GetTransform().Position(), query), 0.1f + 1e-5f);
    EXPECT_NEAR(f.GetPercent(), 2.0 / 3.0, 0.03);
    f.Follow = true;
    StepSeconds(10);
    EXPECT_EQ(f.GetPercent(), 0.0);
    ExpectNear(f.GetTransform().Position(), Vector3(11, 0, 1));
}

TEST_F(SplineFollowerTest, FollowingAMovingPathAllocatesNothingOnceWarm) {
    SplineFollower& f = Make(2, true);
    f.Follow = true;
    Transform& path = f.Spline->GetTransform();
    Step(3);
    const uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 60; ++i) {
        path.SetPosition({10, 0, 0.01f * float(i)});  // the world curve is sampled again each frame
        Step();
        (void)f.Spline->Project({0, 0, 0});
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

}  // namespace
