// The candy box's pairing rule, driven through taps on the real level: a box opens only when it may,
// a pair sends both candies to the crate and both boxes off the table, a miss closes both again.

#include "CandyBoxFixture.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tweens.h"

namespace {

class HeziTest : public CandyBoxFixture {
  protected:
    void SetUp() override {
        CandyBoxFixture::SetUp();
        Start();
        StartAndWatchPreview();
    }
};

TEST_F(HeziTest, TheFirstBoxOpenedWaitsForItsPartner) {
    Hezi& box = *BoxesOf(1)[0];
    TapBox(box);
    EXPECT_FALSE(box.clickAble);
    EXPECT_TRUE(box.anim->IsPlaying("CandyBox_Open"));
    EXPECT_EQ(Game().GetLastHezi(), nullptr);
    StepSeconds(Hezi::OpenDura);
    EXPECT_EQ(Game().GetLastHezi(), &box);
    // It stays open however long the player waits, and further taps on it change nothing.
    StepSeconds(3);
    TapBox(box);
    EXPECT_EQ(Game().GetLastHezi(), &box);
    EXPECT_FALSE(box.clickAble);
}

TEST_F(HeziTest, APairFliesItsCandiesThroughTheMiddleIntoTheCrateAndLeavesTheTable) {
    std::vector<Hezi*> pair = BoxesOf(2);
    Hezi &first = *pair[0], &second = *pair[1];
    TapBox(first);
    StepSeconds(Hezi::OpenDura);
    TapBox(second);
    ASSERT_TRUE(StepUntil([&] { return second.hasFly; }, 1));
    EXPECT_TRUE(first.hasFly);
    EXPECT_EQ(Game().GetLastHezi(), nullptr);

    // The icon's path passes close by the fixed point above the table.
    engine::Transform& icon = second.icon->GetTransform();
    float nearest = 1e9f;
    engine::Vector3 landing = Game().GetTargetPos(2);
    while (Game().flyCount < 2 && Now() < 60) {
        nearest = std::min(nearest, glm::length(icon.Position() - Hezi::IconWayPoint()));
        Step();
    }
    EXPECT_LT(nearest, 0.25f);
    EXPECT_LT(glm::length(icon.Position() - landing), 1e-3f);
    EXPECT_EQ(Game().flyCount, 2);
    EXPECT_FALSE(second.icon->ActiveSelf());
    EXPECT_FALSE(first.icon->ActiveSelf());

    // Both boxes close, then fly back to where boxes wait, and never open again.
    StepSeconds(1);
    for (Hezi* box : pair) {
        EXPECT_LT(glm::length(box->GetTransform().Position() - box->GetStartPos()), 1e-3f);
        EXPECT_FALSE(box->clickAble);
    }
    // FlyIcon again sends nothing more.
    first.FlyIcon();
    StepSeconds(1);
    EXPECT_EQ(Game().flyCount, 2);
}

TEST_F(HeziTest, AWrongPairClosesBothAndCostsOnlyTime) {
    auto [a, b] = Mismatch();
    ASSERT_NE(a, nullptr);
    TapBox(*a);
    StepSeconds(Hezi::OpenDura);
    TapBox(*b);
    StepSeconds(Hezi::OpenDura);
    EXPECT_TRUE(a->anim->IsPlaying("CandyBox_Close"));
    EXPECT_TRUE(b->anim->IsPlaying("CandyBox_Close"));
    EXPECT_EQ(Game().GetLastHezi(), nullptr);
    // Tapping while they close does nothing; once shut they open again.
    TapBox(*a);
    EXPECT_FALSE(a->anim->IsPlaying("CandyBox_Open"));
    StepSeconds(Hezi::CloseDura);
    EXPECT_TRUE(a->clickAble && b->clickAble);
    EXPECT_FALSE(a->hasFly || b->hasFly);
    EXPECT_EQ(Game().flyCount, 0);
    EXPECT_EQ(a->icon->GetTransform().LocalPosition(), a->iconStarPos);
    TapBox(*a);
    EXPECT_FALSE(a->clickAble);
}

TEST_F(HeziTest, BoxesOpenedWithinAQuarterSecondAreComparedAsTheirWaitsEnd) {
    // A waits open; B and then C are tapped before B's wait has ended: B is compared with A (a
    // miss, both close) and C, finding nobody waiting, becomes the one that waits.
    Hezi* a = BoxesOf(1)[0];
    Hezi* b = BoxesOf(2)[0];
    Hezi* c = BoxesOf(3)[0];
    TapBox(*a);
    StepSeconds(Hezi::OpenDura);
    TapBox(*b);
    TapBox(*c);
    StepSeconds(Hezi::OpenDura);
    EXPECT_EQ(Game().GetLastHezi(), c);
    StepSeconds(Hezi::CloseDura);
    EXPECT_TRUE(a->clickAble);
    EXPECT_TRUE(b->clickAble);
    EXPECT_FALSE(c->clickAble);
    // C's partner completes the pair.
    TapBox(*BoxesOf(3)[1]);
    ASSERT_TRUE(StepUntil([&] { return Game().flyCount == 2; }, 2));
}

TEST_F(HeziTest, AFingerHeldOnABoxOpensItOnce) {
    // Taps are read from the touch every frame: a finger held on a box opens it once.
    Hezi* a = BoxesOf(1)[0];
    Press(ScreenPoint(a->GetTransform().Position()));
    StepSeconds(1);
    EXPECT_EQ(Game().GetLastHezi(), a);
    Release(ScreenPoint(a->GetTransform().Position()));
    Step(2);
    EXPECT_EQ(Game().GetLastHezi(), a);
}

}  // namespace
