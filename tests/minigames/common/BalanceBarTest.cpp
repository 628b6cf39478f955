// The shared timing bar on its real template: the arrow's trigger finds the segment under it as it
// swings, Stop answers the safe zone, and each stop resizes and recolours the zone.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "minigames/common/BalanceBar.h"

namespace {
// Cube order across the template's arc, from the arrow's starting side: segment 0 in the middle.
constexpr int kCubeAtSlot[10] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
}  // namespace

class BalanceBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.reset();  // one engine at a time, also when a case starts afresh
        engine = std::make_unique<engine::Engine>(GAMENIGHT_CONTENT_DIR);
        root = engine->Instantiate(*engine->GetContent().LoadTemplate("Level/Common/BalanceBar"));
        bar = root->GetComponent<BalanceBar>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->Cubes.size(), 10u);
        engine->Frame(1.f / 60);
    }
    // The segment the template puts under an arrow angle.
    int SegmentAt(float angle) const {
        float slotWidth = 2 * bar->MaxAngle / 10;
        int slot = std::clamp(int((bar->MaxAngle - angle) / slotWidth), 0, 9);
        return kCubeAtSlot[slot] / 2;
    }
    // Stops the bar in a segment as the arrow's trigger would report it.
    bool StopIn(int segment) {
        bar->OnEnterCube(bar->Cubes[2 * segment + 1]->GetGameObject());
        return bar->Stop();
    }
    engine::Color SegmentColor(int segment) const { return bar->Cubes[2 * segment]->Color; }

    std::unique_ptr<engine::Engine> engine;
    engine::GameObject* root = nullptr;
    BalanceBar* bar = nullptr;
};

TEST_F(BalanceBarTest, TheArrowsTriggerReportsTheSegmentUnderItAcrossAWholeSwing) {
    bar->Run();
    float slotWidth = 2 * bar->MaxAngle / 10;
    int checked = 0;
    std::vector<int> seen;
    // Two full swings there and back; stop at each slot's middle, where the answer is not a matter
    // of which side of an edge the last physics step fell.
    for (int frame = 0; frame < 60 * 16 && checked < 40; ++frame) {
        engine->Frame(1.f / 60);
        float angle = bar->ArrowAngle();
        float fromEdge = std::fmod(bar->MaxAngle - angle, slotWidth);
        if (std::fabs(fromEdge - slotWidth / 2) > 1.5f) continue;
        bool safe = bar->Stop();
        engine->Frame(1.f / 60);
        EXPECT_FLOAT_EQ(bar->ArrowAngle(), angle) << "the arrow froze";
        EXPECT_EQ(bar->Num(), SegmentAt(angle)) << "at " << angle << " degrees";
        EXPECT_EQ(safe, bar->Num() < bar->RedNum());
        seen.push_back(bar->Num());
        ++checked;
        bar->Run();  // the swing resumes where it stopped
        for (int skip = 0; skip < 12; ++skip) engine->Frame(1.f / 60);
    }
    EXPECT_GE(checked, 20);
    for (int segment = 0; segment < BalanceBar::kSegments; ++segment)
        EXPECT_NE(std::find(seen.begin(), seen.end(), segment), seen.end()) << "segment " << segment;
}

TEST_F(BalanceBarTest, TheArrowSwingsFromPlusToMinusMaxAngleAndBack) {
    EXPECT_FLOAT_EQ(bar->ArrowAngle(), bar->MaxAngle);
    bar->Run();
    float period = 4 * bar->MaxAngle / bar->RotateSpeed;
    for (int frame = 0; frame < int(period * 60 / 2); ++frame) engine->Frame(1.f / 60);
    EXPECT_NEAR(bar->ArrowAngle(), -bar->MaxAngle, 0.5f);
    for (int frame = 0; frame < int(period * 60 / 2); ++frame) engine->Frame(1.f / 60);
    EXPECT_NEAR(bar->ArrowAngle(), bar->MaxAngle, 0.5f);
}

TEST_F(BalanceBarTest, EachStopResizesTheSafeZoneAndRecoloursIt) {
    const std::vector<engine::Color> m = bar->CubeMats;  // a copy: each case starts a new engine
    struct Case {
        std::vector<int> stops;  // segments of the stops, each followed by AdjsutColor
        int redNum;
        std::vector<engine::Color> colours;  // segments 1..4
    };
    const Case cases[] = {
        {{0}, 4, {m[1], m[2], m[3], m[4]}},           // the widest zone stays the widest
        {{4}, 4, {m[1], m[2], m[3], m[4]}},           // a stop on red changes nothing
        {{2}, 3, {m[1], m[2], m[4], m[4]}},
        {{3}, 2, {m[3], m[4], m[4], m[4]}},           // narrow: its one safe segment turns orange
        {{3, 3}, 1, {m[4], m[4], m[4], m[4]}},        // 0 would be below 2: only segment 0 left
        {{3, 3, 1}, 2, {m[3], m[4], m[4], m[4]}},
        {{3, 3, 0, 0}, 4, {m[1], m[2], m[3], m[4]}},  // 1 + 2 = 3, then 5 clamped to 4
    };
    for (const Case& c : cases) {
        SetUp();
        for (int s : c.stops) {
            StopIn(s);
            bar->AdjsutColor();
        }
        EXPECT_EQ(bar->RedNum(), c.redNum) << "after " << c.stops.size() << " stops ending in " << c.stops.back();
        EXPECT_EQ(SegmentColor(0), m[0]) << "segment 0 keeps its colour";
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(SegmentColor(k), c.colours[k - 1]) << "segment " << k;
            EXPECT_EQ(bar->Cubes[2 * k + 1]->Color, c.colours[k - 1]) << "both cubes of segment " << k;
        }
    }
}

TEST_F(BalanceBarTest, WithASafeZoneOfOneOnlyTheMiddleIsSafe) {
    StopIn(3);
    bar->AdjsutColor();
    StopIn(3);
    bar->AdjsutColor();
    ASSERT_EQ(bar->RedNum(), 1);
    EXPECT_TRUE(StopIn(0));
    for (int segment = 1; segment < BalanceBar::kSegments; ++segment) EXPECT_FALSE(StopIn(segment)) << segment;
}
