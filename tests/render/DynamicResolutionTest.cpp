// The 3D scene's resolution chosen from frame times: fed a simple model of a frame's cost (a part
// that does not depend on the pixels and a part that goes with them), it must settle on a scale the
// frames fit in, hold it without swinging, shrug off lone slow frames, grow back when the load goes,
// and undo a drop that does not pay (stretching the picture costs what the pixels saved).
#include <gtest/gtest.h>

#include "engine/render/DynamicResolution.h"

namespace {

using engine::DynamicResolution;

constexpr double kBudgetMs = 1000.0 / 60.0;

struct Load {
    double fixedMs, pixelMs;  // pixelMs at full resolution
    double stretchMs = 0;     // what stretching a smaller picture over the screen costs
    double At(float scale) const {
        return fixedMs + pixelMs * double(scale) * double(scale) + (scale < 1 ? stretchMs : 0);
    }
};

struct Outcome {
    float scale;
    int changes;        // over the whole run
    int lateChanges;    // over its second half
    int framesReduced;  // drawn below full resolution
};

Outcome Play(DynamicResolution& r, const Load& load, int frames) {
    Outcome run{r.Scale(), 0, 0, 0};
    for (int i = 0; i < frames; ++i) {
        float before = r.Scale();
        run.framesReduced += before < 1;
        r.AddFrame(load.At(before));
        if (r.Scale() != before) {
            ++run.changes;
            if (i >= frames / 2) ++run.lateChanges;
        }
    }
    run.scale = r.Scale();
    return run;
}

TEST(DynamicResolutionTest, SettlesOnAScaleTheFramesFitAndHoldsIt) {
    struct Case {
        const char* what;
        Load load;
        float lowest, highest;  // where it must settle
    };
    const Case cases[] = {
        {"light frames stay at full size", {2, 8}, 1, 1},
        {"just over budget drops a little", {2, 16}, 0.85f, 0.95f},
        {"twice the budget drops further", {3, 30}, 0.6f, 0.7f},
        {"hopeless frames stop at the floor", {20, 40}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DynamicResolution r(kBudgetMs);
        Outcome run = Play(r, c.load, 3000);
        EXPECT_GE(run.scale, c.lowest - 1e-4f);
        EXPECT_LE(run.scale, c.highest + 1e-4f);
        if (run.scale > DynamicResolution::kMinScale) {
            EXPECT_LT(c.load.At(run.scale), kBudgetMs);
        }
        EXPECT_LE(run.changes, 4) << "it should get there in a few steps";
        EXPECT_EQ(run.lateChanges, 0) << "it swings back and forth";
    }
}

TEST(DynamicResolutionTest, DropsWithinAFewFramesAndGrowsBackWhenTheLoadGoes) {
    DynamicResolution r(kBudgetMs);
    Play(r, {3, 30}, 12);
    EXPECT_LT(r.Scale(), 1.f) << "a run of slow frames must lower the resolution at once";
    Play(r, {3, 30}, 600);
    float loaded = r.Scale();
    Outcome calm = Play(r, {1, 5}, 1200);
    EXPECT_GT(calm.scale, loaded);
    EXPECT_EQ(calm.scale, 1.f);
}

TEST(DynamicResolutionTest, ADropThatDoesNotPayIsUndoneAndNotRetriedAtOnce) {
    DynamicResolution r(kBudgetMs);
    // Over budget at full size, and the stretch costs more than the smaller picture saves.
    Outcome run = Play(r, {4, 16, 8}, 3000);
    EXPECT_EQ(run.scale, 1.f);
    EXPECT_LT(run.framesReduced, 3000 / 10) << "most frames should stay at full size";
    EXPECT_LE(run.changes, 2 * (3000 / 600 + 1)) << "one try in every ten seconds at most";
    // Where the drop pays, it stays.
    DynamicResolution paying(kBudgetMs);
    EXPECT_LT(Play(paying, {4, 16, 1}, 3000).scale, 1.f);
}

TEST(DynamicResolutionTest, ALoneSlowFrameChangesNothing) {
    DynamicResolution r(kBudgetMs);
    for (int i = 0; i < 300; ++i) r.AddFrame(i % 50 == 49 ? 120.0 : 8.0);
    EXPECT_EQ(r.Scale(), 1.f);
}

TEST(DynamicResolutionTest, AFixedScaleHoldsWhateverTheFramesTake) {
    struct Case {
        float asked, held;
    };
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0.75f, 0.75f}, Case{0.2f, 0.5f}, Case{1.7f, 1.f}}) {
        DynamicResolution r(kBudgetMs);
        r.Fix(c.asked);
        EXPECT_TRUE(r.IsFixed());
        EXPECT_FLOAT_EQ(r.Scale(), c.held) << c.asked;
        Play(r, {40, 40}, 200);
        EXPECT_FLOAT_EQ(r.Scale(), c.held) << c.asked;
    }
}

}  // namespace
