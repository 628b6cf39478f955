// The easing table: end points exact for every ease, and known values of Penner's formulas between.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Easing.h"

namespace {

using engine::Ease;

// Compares single points of the easing functions with values worked out from the formulas, then
// runs through the whole enum to check what all eases share. The table pairs an ease and a time
// with the expected result, and one parameterised test evaluates each row. The second test needs
// no table: it walks the enum by number and checks the end points, the clamping beyond them and
// the approach to them.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EasingValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingValueTest, MatchesTheFormula) {
    const EaseCase& c = GetParam();
    // The table's constants are rounded to seven decimals or so, hence a tolerance and not exact
    // equality.
    EXPECT_NEAR(engine::Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

// Rows can be checked by hand: OutQuad at 0.5 is 1 - 0.5² = 0.75, InExpo at 0.5 is 2^-5 = 0.03125,
// and OutBounce at 0.2 is 7.5625 * 0.04 = 0.3025. The InOut eases have rows in one or both halves,
// as each half follows its own branch.
INSTANTIATE_TEST_SUITE_P(
    Table, EasingValueTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
        EaseCase{Ease::InSine, 0.5f, 0.2928932f}, EaseCase{Ease::OutSine, 0.5f, 0.7071068f},
        EaseCase{Ease::InOutSine, 0.25f, 0.1464466f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
        EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::OutBounce, 0.2f, 0.3025f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
        EaseCase{Ease::InOutBounce, 0.75f, 0.8828125f}));

TEST(EasingTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
    // The loop relies on Linear being the first enumerator and InOutBounce the last, with no gaps
    // between; an ease declared outside that range is not covered.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        Ease ease = Ease(e);
        // Exact equality is deliberate: the plain exponential 2^(10(t - 1)) gives about 0.001 at
        // 0, so the end points cannot be left to the formula.
        EXPECT_EQ(engine::Easing::Evaluate(ease, 0.f), 0.f);
        EXPECT_EQ(engine::Easing::Evaluate(ease, 1.f), 1.f);
        EXPECT_EQ(engine::Easing::Evaluate(ease, -0.5f), 0.f);
        EXPECT_EQ(engine::Easing::Evaluate(ease, 1.5f), 1.f);
        // Continuous near the ends: no jump into the first or out of the last frame.
        EXPECT_NEAR(engine::Easing::Evaluate(ease, 1e-4f), 0.f, 0.01f);
        EXPECT_NEAR(engine::Easing::Evaluate(ease, 1 - 1e-4f), 1.f, 0.01f);
    }
}

}  // namespace
