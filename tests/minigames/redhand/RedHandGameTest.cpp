// Red hand through its start button and swipe area: the opponent's attack and the dodge, the
// player's attack in its hit and miss windows, the swipes that count for nothing, the redness and
// hearts of a hit, and how the level ends.

#include "RedHandFixture.h"
#include "minigames/common/SceneTouch.h"

namespace {

class RedHandGameTest : public RedHandFixture {};

// result is -1 both before the start and after a lost level, 0 while playing and 1 after a win. So
// -1 alone does not tell a waiting level from a lost one; IsStarted settles it here.
TEST_F(RedHandGameTest, WaitsForStartThenTheOpponentAttacksFirst) {
    Start();
    EXPECT_TRUE(Game().startUI->ActiveSelf());
    EXPECT_FALSE(Game().dragUI->ActiveSelf());
    EXPECT_FALSE(Game().warningUI->ActiveSelf());
    EXPECT_EQ(RivalHands(), "HandDownIdle");
    EXPECT_EQ(PlayerHands(), "HandUpIIdle");
    for (engine::GameObject* hand : {Game().enemyLHand, Game().enemyRHand}) {
        EXPECT_FALSE(Part(hand, "BackArrow")->ActiveSelf());
        EXPECT_FALSE(Part(hand, "Hurt_Redness")->ActiveSelf());
    }
    StepSeconds(5);
    EXPECT_FALSE(Game().IsStarted());
    EXPECT_EQ(Game().result, -1);

    PressStart();
    EXPECT_FALSE(Game().startUI->ActiveSelf());
    EXPECT_EQ(Game().result, 0);
    EXPECT_FALSE(Game().isAttacker);
    // The opponent waits, then warns; the swipe area shows only with the warning.
    StepSeconds(Game().EnemyWaitDura - 0.1);
    EXPECT_FALSE(Game().warningUI->ActiveSelf());
    EXPECT_FALSE(Game().dragUI->ActiveSelf());
    // With the checks above this pins the warning to within 0.1 s of EnemyWaitDura: absent 0.1 s
    // before it, present at the latest 0.2 s after that.
    ASSERT_TRUE(StepUntilWarned(0.2));
    EXPECT_TRUE(Game().dragUI->ActiveSelf());
}

TEST_F(RedHandGameTest, ADownwardSwipeDodgesAndHandsTheAttackToThePlayer) {
    Start();
    PressStart();
    ASSERT_TRUE(StepUntilWarned());
    Swipe(Down);
    // The slap and the pull-back play at the moment of the swipe.
    EXPECT_FALSE(Game().warningUI->ActiveSelf());
    EXPECT_FALSE(Game().dragUI->ActiveSelf());
    EXPECT_EQ(RivalHands(), "HandSlap");
    EXPECT_EQ(PlayerHands(), "HandBack");
    // The role flips before the hands have settled: isAttacker is already true 1.0 s after the
    // swipe, while at 1.55 s both pairs of hands are still in their turning states. The idle hands
    // and the swipe area are therefore checked after StepUntilAttacking, not as soon as the flag
    // is set.
    StepSeconds(1.0);
    EXPECT_TRUE(Game().isAttacker);
    StepSeconds(0.55);
    EXPECT_EQ(RivalHands(), "DowntoUp");
    EXPECT_EQ(PlayerHands(), "UptoDown");
    ASSERT_TRUE(StepUntilAttacking(1));
    EXPECT_EQ(RivalHands(), "HandUpIIdle");
    EXPECT_EQ(PlayerHands(), "HandDownIdle");
    EXPECT_TRUE(Game().dragUI->ActiveSelf());
    EXPECT_EQ(Game().playerLife, 3);
    for (auto* heart : Game().playerHearts) EXPECT_FALSE(Broken(heart));
}

TEST_F(RedHandGameTest, AnUnansweredSlapHitsAfterItsWindowWithRednessAHeartAndTheSlapSound) {
    Start();
    PressStart();
    ASSERT_TRUE(StepUntilWarned());
    double warned = Now();
    ASSERT_TRUE(StepUntil([this] { return !Game().warningUI->ActiveSelf(); }, 2));
    // The warning's start and its end are each noticed on a frame boundary, so the measured time
    // can be off by a frame at either end; hence the tolerance of two frames of 1/60 s.
    EXPECT_NEAR(Now() - warned, Game().DodgeDura, 2 / 60.0);
    EXPECT_EQ(RivalHands(), "HandSlap");
    EXPECT_EQ(PlayerHands(), "HandUpIIdle");
    StepSeconds(RedHandGame::SlapLandDura);
    EXPECT_EQ(Game().playerLife, 2);
    EXPECT_TRUE(SoundPlaying("RedHand_Slap"));
    engine::GameObject* red = Part(Game().playerRHand, "Hurt_Redness");
    ASSERT_TRUE(red->ActiveSelf());
    EXPECT_GT(red->GetComponent<engine::Renderer>()->Color.a, 0.9f);
    // The heart follows the counter: playerLife has already dropped to 2 on landing, and the
    // heart's break is due RedToHeartDura later. The extra frame keeps the check off the exact
    // boundary.
    StepSeconds(RedHandGame::RedToHeartDura + 1 / 60.0);
    // The first heart to break is the one at index 2.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Broken(Game().playerHearts[i]), i == 2) << "heart " << i;
    // The redness fades rather than vanishing at once: alpha above 0.9 on landing, below 0.6 a
    // little over a second later, and the object switched off after one second more.
    StepSeconds(1.0);
    EXPECT_LT(red->GetComponent<engine::Renderer>()->Color.a, 0.6f);
    StepSeconds(1.0);
    EXPECT_FALSE(red->ActiveSelf());
    // The opponent keeps the attack.
    EXPECT_FALSE(Game().isAttacker);
    ASSERT_TRUE(StepUntilWarned());
}

TEST_F(RedHandGameTest, SwipesTheWrongWayOrOfTenPixelsCountForNothing) {
    struct Case {
        const char* what;
        float dy;
    };
    // Negative is down. A defender has to swipe down, so the first case goes the wrong way and the
    // second goes the right way but too short. With the -12 that counts at the end of the test,
    // the threshold lies between 10 and 12 pixels.
    const Case defending[] = {{"up while defending", Up}, {"10 px down", -10.f}};
    for (const Case& c : defending) {
        SCOPED_TRACE(c.what);
        Start();
        PressStart();
        ASSERT_TRUE(StepUntilWarned());
        Swipe(c.dy);
        EXPECT_FALSE(Game().playerDrag);
        EXPECT_TRUE(Game().warningUI->ActiveSelf()) << "the window keeps running";
        ASSERT_TRUE(StepUntil([this] { return Game().playerLife == 2; }, 2));
    }
    const Case attacking[] = {{"down while attacking", Down}, {"10 px up", 10.f}};
    for (const Case& c : attacking) {
        SCOPED_TRACE(c.what);
        Start();
        PressStart();
        // The opponent attacks first in a fresh level, so each attacking case has to dodge once
        // before it can swipe as attacker.
        DodgeToAttack();
        Swipe(c.dy);
        EXPECT_FALSE(Game().playerDrag);
        EXPECT_TRUE(Game().attactGuide->ActiveSelf());
        EXPECT_EQ(PlayerHands(), "HandDownIdle");
    }
    // Just past the threshold a swipe counts.
    Start();
    PressStart();
    ASSERT_TRUE(StepUntilWarned());
    Swipe(-12.f);
    EXPECT_EQ(PlayerHands(), "HandBack");
}

TEST_F(RedHandGameTest, HitAndMissWindowsAlternateFromTheStartOfTheTurnAsTheRivalsHandsShow) {
    // A swipe lifted this long after the attack turn began: a hit or a miss.
    struct Case {
        double at;
        bool hit;
    };
    // The times bracket the changes: the first from hit to miss falls between 1.35 and 1.6 s, the
    // one back to hit between 3.2 and 3.45 s, and 6.7 s samples the turn much later.
    const Case cases[] = {{0.3, true}, {1.35, true}, {1.6, false}, {3.2, false}, {3.45, true}, {6.7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("swipe at " + std::to_string(c.at) + " s");
        Start();
        PressStart();
        DodgeToAttack();
        // The swipe takes four frames; it is read in the last.
        StepSeconds(c.at - 3 / 60.0);
        bool arrows = Part(Game().enemyRHand, "BackArrow")->ActiveSelf();
        // Window and arrows are read three frames, 0.05 s, before the finger lifts; for the 0.3
        // case that is at 0.25 s. A case must keep further than that from a change of window, or
        // this reading and the swipe could fall on different sides of it.
        EXPECT_EQ(Game().InHitWindow(), c.hit);
        EXPECT_EQ(arrows, !c.hit) << "the rival's hands must show the window";
        Swipe(Up);
        EXPECT_EQ(PlayerHands(), "HandSlap");
        EXPECT_EQ(RivalHands(), c.hit ? "HandUpIIdle" : "HandBack");
        // The hands show hit or miss at the swipe itself, but the life is read after the slap has
        // had time to land.
        StepSeconds(RedHandGame::SlapLandDura + 0.05);
        EXPECT_EQ(Game().enemyLife, c.hit ? 2 : 3);
        if (c.hit) {
            EXPECT_TRUE(Part(Game().enemyRHand, "Hurt_Redness")->ActiveSelf());
            // A hit keeps the attack: the next turn is the player's again.
            ASSERT_TRUE(StepUntil([this] { return Game().attactGuide->ActiveSelf(); }, 2));
        } else {
            // A miss hands it back.
            ASSERT_TRUE(StepUntilWarned());
            EXPECT_FALSE(Game().isAttacker);
        }
    }
}

TEST_F(RedHandGameTest, AnAttackerWhoNeverSwipesKeepsTheGameWaiting) {
    Start();
    PressStart();
    DodgeToAttack();
    // Thirty seconds is far beyond the latest swipe tried above, 6.7 s, and the turn is still
    // open: it does not expire as the defender's window does.
    StepSeconds(30);
    EXPECT_TRUE(Game().attactGuide->ActiveSelf());
    EXPECT_TRUE(Game().isAttacker);
    EXPECT_EQ(Game().enemyLife, 3);
    EXPECT_EQ(Game().playerLife, 3);
    EXPECT_FALSE(Decided());
}

TEST_F(RedHandGameTest, ThreeHitsByTheOpponentLoseWithoutThePlayerEverAttacking) {
    Start("Level/RedHand/Level_3");
    PressStart();
    ASSERT_TRUE(StepUntilDecided(20));
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_EQ(Game().result, -1);
    EXPECT_EQ(Game().playerLife, 0);
    EXPECT_EQ(Game().enemyLife, 3);
    EXPECT_TRUE(SoundPlaying("Fail"));
    EXPECT_FALSE(Game().winEffect->ActiveSelf());
    for (auto* heart : Game().playerHearts) EXPECT_TRUE(Broken(heart));
    StepSeconds(5);
    EXPECT_FALSE(Game().warningUI->ActiveSelf());
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(RedHandGameTest, ThreeHitsByThePlayerWinWithTheEffectAndTheWinSound) {
    Start("Level/RedHand/Level_2");
    PressStart();
    DodgeToAttack();
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.3);
        Swipe(Up);
        // The third hit ends the level, so no further turn is awaited after it.
        if (i < 2) ASSERT_TRUE(StepUntil([this] { return Game().attactGuide->ActiveSelf(); }, 3));
    }
    ASSERT_TRUE(StepUntilDecided(3));
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_EQ(Game().result, 1);
    EXPECT_EQ(Game().enemyLife, 0);
    EXPECT_TRUE(Game().winEffect->ActiveSelf());
    EXPECT_TRUE(SoundPlaying("Win"));
    for (auto* heart : Game().enemyHearts) EXPECT_TRUE(Broken(heart));
    for (auto* heart : Game().playerHearts) EXPECT_FALSE(Broken(heart));
}

}  // namespace
