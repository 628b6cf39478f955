// Curve evaluation (Hermite between keys, held outside them) and the content form of a curve.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Checks curve values against hand-worked Hermite results, then checks how a curve is read from
// JSON content. The first two tests build curves in code. The content tests go through a small
// registered component: Load writes a template around the given field text, the engine parses it,
// and the curve is inspected on the template's own component. Malformed curves have to surface as
// a ContentError that names the field, so the parameterised cases reuse the same Load and catch
// what it throws.
TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.f, 1e-5f);
    // The line rises 4 over 2 s, a slope of 2 per second, so 1.5 s gives 3.
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.f, 1e-5f);
    EXPECT_EQ(linear.Evaluate(-1.f), 0.f);
    EXPECT_EQ(linear.Evaluate(3.f), 4.f);

    // Flat tangents: smoothstep.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With flat tangents just the end value's weight remains, 3t² - 2t³: at 0.25 that is 0.1875 -
    // 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);

    // A steep start: h10 * out0 + h01 at the middle.
    AnimationCurve steep({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.75f, 1e-5f);

    // Tangents are slopes per second: a key span of 2 s doubles their reach.
    AnimationCurve narrow({{0, 0, 0, 1}, {1, 0, 0, 0}});
    AnimationCurve wide({{0, 0, 0, 1}, {2, 0, 0, 0}});
    EXPECT_NEAR(narrow.Evaluate(0.5f), 0.125f, 1e-5f);
    EXPECT_NEAR(wide.Evaluate(1.f), 0.25f, 1e-5f);

    // A curve without keys evaluates to 0, and a single key gives its value even before its time.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
    EXPECT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(0.f), 7.f);
}

TEST(AnimationCurveTest, KeysStaySortedAsTheyAreAdded) {
    AnimationCurve c;
    c.AddKey(1, 10);
    c.AddKey(0, 0);
    // AddKey returns the index where the key landed: 0.5 goes between the keys at 0 and 1, so 1,
    // although it was added last.
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c.Keys()[0].time, 0.f);
    EXPECT_EQ(c.Keys()[2].time, 1.f);
    EXPECT_EQ(c.StartTime(), 0.f);
    EXPECT_EQ(c.EndTime(), 1.f);
}

class CurveHolder : public engine::Component {
public:
    AnimationCurve Curve;
    engine::Ease Ease = engine::Ease::OutQuad;
};

// The registered name must match the "type" string that Load writes, or the template would not
// find this component.
ENGINE_REGISTER_TYPE(CurveHolder, void, "TweenTestCurveHolder") {
    type.Field("Curve", &CurveHolder::Curve);
    type.Field("Ease", &CurveHolder::Ease);
}

class AnimationCurveContentTest : public EngineFixture {
protected:
    // The fields text is spliced in after the type entry, so it must be bare "name": value pairs.
    // The result belongs to the template object, not to an instance, and is null if there is no
    // template.
    CurveHolder* Load(const std::string& fields) {
        WriteContent("Curves/Holder",
                     R"({"components": [{"type": "TweenTestCurveHolder", )" + fields + "}]}");
        engine::GameObject* proto = engine->GetContent().LoadTemplate("Curves/Holder");
        return proto ? proto->GetComponent<CurveHolder>() : nullptr;
    }
};

TEST_F(AnimationCurveContentTest, PairsGetTangentsFromTheirNeighbours) {
    CurveHolder* h = Load(R"("Curve": [[0, 0], [0.5, 1], [1, 0]], "Ease": "InOutQuad")");
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->Curve.Length(), 3);
    // A pair carries no slopes, so they come from the keys around it. The end keys use their one
    // neighbour, (1 - 0) / 0.5 = 2, and the middle key uses both, (0 - 0) / 1 = 0.
    EXPECT_EQ(h->Curve.Keys()[0].outTangent, 2.f);
    EXPECT_EQ(h->Curve.Keys()[1].inTangent, 0.f);
    EXPECT_EQ(h->Curve.Keys()[2].inTangent, -2.f);
    // Half way through a span of 0.5 s: 0.125 * 0.5 * 2 + 0.5 * 1 = 0.625.
    EXPECT_NEAR(h->Curve.Evaluate(0.25f), 0.625f, 1e-5f);
    EXPECT_NEAR(h->Curve.Evaluate(0.5f), 1.f, 1e-5f);
    EXPECT_EQ(h->Ease, engine::Ease::InOutQuad);
}

TEST_F(AnimationCurveContentTest, ExplicitTangentsAndObjectKeysAreKeptAndCopiedOnInstantiate) {
    CurveHolder* h = Load(R"("Curve": {"Keys": [[0, 0, 0, 2], {"t": 1, "v": 1, "in": 0, "out": 0}]})");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Curve, AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}));
    auto* copy = engine->Instantiate(h->GetGameObject())->GetComponent<CurveHolder>();
    EXPECT_EQ(copy->Curve, h->Curve);
    EXPECT_NEAR(copy->Curve.Evaluate(0.5f), 0.75f, 1e-5f);
}

// One malformed curve: the test's name suffix, the JSON value of the Curve field, and a fragment
// the error message must contain.
struct BadCurve {
    const char* name;
    const char* json;
    const char* message;
};

class AnimationCurveErrorTest : public AnimationCurveContentTest,
                                public ::testing::WithParamInterface<BadCurve> {};

TEST_P(AnimationCurveErrorTest, IsReportedAtTheField) {
    try {
        Load(std::string("\"Curve\": ") + GetParam().json);
        // Reached if Load returns at all, because a bad curve must throw and not yield a null or
        // partial component.
        FAIL() << "expected a ContentError";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.field, "components/0/Curve") << e.what();
        EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveErrorTest,
    ::testing::Values(BadCurve{"NotAList", "3", "a list of keys"},
                      BadCurve{"ThreeNumbers", "[[0, 1, 2]]", "[time, value]"},
                      BadCurve{"TextValue", "[[0, \"up\"]]", "value must be a number"},
                      BadCurve{"UnknownKeyField", "[{\"t\": 0, \"v\": 0, \"w\": 1}]", "no field \"w\""},
                      BadCurve{"OutOfOrder", "[[1, 0], [0, 1]]", "time order"}),
    [](const ::testing::TestParamInfo<BadCurve>& i) { return std::string(i.param.name); });

}  // namespace
