// Glass road driven headless through the overlay's touch area: the flash on the first tap and at
// each checkpoint, hops onto the tapped panel of the next row only, the breaking panel and the
// ragdoll, the 30-second limit from the first tap, the camera, and the stored row pattern.

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GlassRoadFixture.h"
#include "analytics/GAWrapper.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/LevelContext.h"
#include "platform/analytics/AnalyticsService.h"

// Each test builds a level with StartDifficulty(), sends screen taps through the fixture, steps
// frames and then reads the level, the controller, the overlay and the runner. The first tap has
// to come before any hop, because it starts the game and the clock. The row pattern is also kept
// in the prefs, so some tests write it there and restart the stage to see what the new level makes
// of it. Time formatting and pattern parsing are static functions and are tested without a level.
class GlassRoadLevelTest : public GlassRoadFixture {};

TEST_F(GlassRoadLevelTest, TheFirstTapFlashesOneSafePanelPerRowAndStartsTheTimer) {
    StartDifficulty(1);
    GlassRoadLevel& level = *Level();
    ASSERT_EQ(level.LeftGlasses.size(), level.RightGlasses.size());
    // One index stands for one row in all three lists. Panel() relies on that: a 1 in LevelData
    // makes the right panel of the row the safe one, a 0 the left.
    ASSERT_EQ(level.LevelData.size(), level.LeftGlasses.size());
    EXPECT_TRUE(UI().StartScreen->ActiveInHierarchy());
    EXPECT_FALSE(UI().Timer->ActiveInHierarchy());
    // Nothing counts before the first tap.
    StepSeconds(40);
    EXPECT_FALSE(Decided());
    // Read before the tap, while no panel is lit, to compare with the colour after the flash.
    engine::Color rest = level.LeftGlasses[0]->Color();

    TapRunner();
    EXPECT_TRUE(Game()->IsStarted());
    EXPECT_FALSE(UI().StartScreen->ActiveInHierarchy());
    EXPECT_TRUE(UI().Timer->ActiveInHierarchy());
    EXPECT_FALSE(level.IsMoving()) << "a tap where no glass is only starts the game";
    for (size_t i = 0; i < level.LevelData.size(); ++i) {
        SCOPED_TRACE(i);
        Glass& safe = Panel(int(i), true);
        Glass& other = Panel(int(i), false);
        EXPECT_EQ(safe.Index, int(i));
        EXPECT_EQ(other.Index, int(i));
        EXPECT_TRUE(safe.IsSafe && safe.IsHighlighting());
        EXPECT_FALSE(other.IsSafe || other.IsHighlighting());
    }
    // Lit at the top of the flash, and back to its own look once it is over.
    StepSeconds(0.5);
    Glass& first = Panel(0, true);
    EXPECT_NEAR(first.Color().g, first.HightLightColor.g, 1e-4f);
    EXPECT_NEAR(first.EmissionColor().g, first.HightLightEmissionColor.g, 1e-4f);
    // The full hold and both fades are waited for on top of the 0.5 s already gone, so the flash
    // is over wherever in it the check above fell.
    StepSeconds(first.HighlightDura + 2 * first.HighlightFadeDura);
    EXPECT_FALSE(first.IsHighlighting());
    EXPECT_NEAR(first.Color().g, rest.g, 1e-4f);
    EXPECT_NEAR(first.Color().a, rest.a, 1e-4f);
    EXPECT_NEAR(first.EmissionColor().g, 0.f, 1e-4f);
    EXPECT_TRUE(first.IsSafe) << "a flashed panel stays safe";
}

TEST_F(GlassRoadLevelTest, FlashedPanelsAndCheckpointsCarryTheRunnerAcrossAndTheCameraOnlyGoesForward) {
    StartDifficulty(1);
    TapRunner();
    engine::Transform& cam = Game()->Camera->GetTransform();
    float camZ = cam.Position().z;
    float lastZ = camZ;
    size_t reflashes = 0;
    while (!Decided()) {
        // Asked before the step, since StepOn() moves the route on and the answer would then be
        // about the following stop.
        bool toCheckPoint = Level()->NextIsCheckPoint();
        // At the last row there is no panel further on, so the tap goes to row 0, already crossed.
        // With 8 rows and row 7 next, 7 + 1 is not below 8 and row 0 is taken. The check for a row
        // above 0 keeps row 0 from being the next row itself, where the tap would start a hop.
        if (Level()->NextRow() > 0) {
            // Only the next row can be chosen: a panel further on does nothing.
            TapPanel(Level()->NextRow() + 1 < int(Level()->LevelData.size()) ? Level()->NextRow() + 1 : 0,
                     true);
            EXPECT_FALSE(Level()->IsMoving());
        }
        StepOn();
        EXPECT_GE(cam.Position().z, lastZ - 1e-5f);
        lastZ = cam.Position().z;
        // Arriving at a checkpoint part-way lights the rows still ahead again.
        if (toCheckPoint && !Level()->IsComplete()) {
            // The arrival that completes the route is left out, so this counts only checkpoints
            // with glass still ahead; level 1 must have exactly one.
            ++reflashes;
            EXPECT_TRUE(Panel(Level()->NextRow(), true).IsHighlighting());
        }
    }
    EXPECT_EQ(reflashes, 1u);
    EXPECT_TRUE(Outcome().won);
    EXPECT_GT(cam.Position().z, camZ + 10) << "the camera followed the runner";
    EXPECT_FALSE(UI().Timer->ActiveInHierarchy());
    EXPECT_EQ(std::string(Runner().Anim->GetCurrentStateInfo().name), "Cheer");
}

TEST_F(GlassRoadLevelTest, TheUnflashedPanelBreaksAndTheRunnerFallsThroughAsARagdoll) {
    StartDifficulty(1);
    TapRunner();
    StepOn();
    StepOn();
    // Two safe steps have used up rows 0 and 1, so row 2 is the next one and its panel answers to
    // a tap.
    Glass& breaking = Panel(2, false);
    TapPanel(2, false);
    ASSERT_TRUE(Level()->IsMoving());
    // The hop lands before anything breaks.
    StepSeconds(GlassRoadPeople::MoveDura - 0.1);
    EXPECT_FALSE(Decided());
    ASSERT_TRUE(StepUntilDecided(1));
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(std::string(breaking.Anim->GetCurrentStateInfo().name), "Broken");
    EXPECT_FALSE(breaking.GlassMeshRenderer->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Runner().Anim->IsEnabled());
    // The fall needs the animator off and all the bodies released to physics. The hips are then
    // measured instead of the runner's root, because the ragdoll's bodies are what falls.
    for (engine::Rigidbody* r : Runner().m_rigs) EXPECT_FALSE(r->GetKinematic());
    engine::Transform& hips = *Runner().GetTransform().Find("Pivot/Hips");
    float y = hips.Position().y;
    StepSeconds(1.5);
    EXPECT_LT(hips.Position().y, y - 3) << "it fell through the bridge";
    // Later taps do nothing.
    TapPanel(3, true);
    // The runner still counts as moving long after the fall, so WaitForStop() would run into its
    // limit after a wrong panel. Wait with StepUntilDecided() there.
    EXPECT_TRUE(Level()->IsMoving());
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(GlassRoadLevelTest, ThirtySecondsAfterTheFirstTapTheTimeIsOutAndTheTimerShowsSecondsAndHundredths) {
    StartDifficulty(1);
    // The timer starts in the frame of the press.
    Press(ScreenOf(Runner().GetTransform()));
    Step();
    // Taken between press and release, so that the frames of a whole tap don't shift the
    // measurement. After 2.5 s, 30 - 2.5 leaves 27.5, shown as 27:50 with the bar at about 0.917.
    double start = Now();
    Release(ScreenOf(Runner().GetTransform()));
    StepSeconds(2.5);
    EXPECT_EQ(UI().TimeText->GetText(), "27:50");
    EXPECT_NEAR(UI().TimeBar->GetFillAmount(), 27.5f / 30.f, 0.002f);
    ASSERT_TRUE(StepUntilDecided(40));
    EXPECT_FALSE(Outcome().won);
    EXPECT_NEAR(Now() - start, 30.0, 0.05);
    EXPECT_EQ(UI().TimeText->GetText(), "00:00");
    EXPECT_FALSE(UI().Timer->ActiveInHierarchy());
}

TEST_F(GlassRoadLevelTest, FramesWithTheFlashAndTheTimerRunningAllocateNothing) {
    StartDifficulty(3);
    TapRunner();
    // Level 3 begins with a walk to a checkpoint and flashes only on arrival, so the runner has to
    // stop before the flash can be measured.
    WaitForStop();
    // Warm: the flash has begun and the timer has written its text a few times.
    StepSeconds(0.3);
    ASSERT_TRUE(Panel(0, true).IsHighlighting());
    uint64_t before = testing_support::AllocationCount();
    // Sixty frames are one second. With the 0.3 s of warming up that makes 1.3 s, so a flash held
    // for 1.5 s stays lit through all the counted frames.
    Step(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

TEST_F(GlassRoadLevelTest, PlayersOfGroupBSeeTheFlashForTwoSeconds) {
    StartDifficulty(1);
    const float groupA = Level()->LeftGlasses[0]->HighlightDura;
    EXPECT_FLOAT_EQ(groupA, 1.5f);
    // The analytics service keeps the group under "ABTest"; the level made after it reads it.
    engine::Prefs::Get().SetInt("ABTest", 1);
    Engine().CreateGameObject("GAWrapper")->AddComponent<GAWrapper>();
    ASSERT_FALSE(LevelContext::ABTestA());
    GamePlay::Instance->Restart();
    ASSERT_TRUE(StepUntil([] { return GamePlay::Instance->IsStageReady; }, 5));
    for (Glass* g : Level()->LeftGlasses) EXPECT_FLOAT_EQ(g->HighlightDura, 2.f);
    for (Glass* g : Level()->RightGlasses) EXPECT_FLOAT_EQ(g->HighlightDura, 2.f);
    TapRunner();
    // The two checks close in on the end of the flash: still lit 2.0 s after the tap, dark at 2.3
    // s. With the same fades, a hold of 1.5 s would already be dark at the first check.
    StepSeconds(2.0);
    EXPECT_TRUE(Panel(0, true).IsHighlighting());
    StepSeconds(0.3);
    EXPECT_FALSE(Panel(0, true).IsHighlighting());
    platform::AnalyticsService::ResetForTests();
}

TEST(GlassRoadTimeText, IsWholeSecondsThenHundredthsCutShort) {
    // Hundredths are cut, not rounded, and minutes are not split off, so 61.5 gives 61:50.
    // Negative time shows as zero. 0.29f is stored slightly below 0.29: multiplied by 100 in
    // double precision and cut, it would give 28, yet 29 must be shown.
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{12.345f, "12:34"}, {30.f, "30:00"}, {0.999f, "00:99"}, {0.29f, "00:29"},
                 {0.f, "00:00"},     {-1.f, "00:00"}, {61.5f, "61:50"}};
    for (const Case& c : cases) {
        char text[16];
        UIGlassRoad::FormatTime(c.seconds, text);
        EXPECT_STREQ(text, c.shown) << c.seconds;
    }
}

TEST_F(GlassRoadLevelTest, TimeOutDuringTheLastHopFailsAndTheLandingNoLongerCounts) {
    StartDifficulty(1);
    TapRunner();
    double start = Now();
    // The one stop left is a checkpoint, which is why a tap on the runner, away from the glass,
    // sets off the last walk.
    CrossAllBut(1);
    ASSERT_FALSE(Decided());
    // The last walk leaves a little before the limit and arrives after it.
    StepSeconds(30 - (Now() - start) - 0.3);
    TapRunner();
    ASSERT_TRUE(Level()->IsMoving());
    ASSERT_TRUE(StepUntilDecided(1));
    EXPECT_FALSE(Outcome().won);
    StepSeconds(1);
    EXPECT_EQ(Outcomes().size(), 1u);
    // The walk still finishes after the failure and completes the route, but it must add no second
    // outcome and no cheer.
    EXPECT_TRUE(Level()->IsComplete());
    EXPECT_NE(std::string(Runner().Anim->GetCurrentStateInfo().name), "Cheer");
}

TEST_F(GlassRoadLevelTest, ARouteThatStartsWithACheckpointWalksThereFirstAndFlashesOnArrival) {
    StartDifficulty(3);
    ASSERT_TRUE(Level()->NextIsCheckPoint());
    TapRunner();
    EXPECT_TRUE(Level()->IsMoving());
    // Both sides are checked, so no panel may be lit early, whichever one the pattern makes safe.
    for (Glass* g : Level()->LeftGlasses) EXPECT_FALSE(g->IsHighlighting());
    for (Glass* g : Level()->RightGlasses) EXPECT_FALSE(g->IsHighlighting());
    WaitForStop();
    EXPECT_EQ(Level()->NextRow(), 0);
    for (size_t i = 0; i < Level()->LevelData.size(); ++i) EXPECT_TRUE(Panel(int(i), true).IsHighlighting());
    // The camera waits for the first hop onto the glass.
    EXPECT_FALSE(Game()->IsMoved());
}

TEST_F(GlassRoadLevelTest, TheHopTurnsTowardsThePanelAndBackAndTriggersTheSideStep) {
    StartDifficulty(1);
    TapRunner();
    Glass& target = Panel(0, true);
    bool right = target.GetTransform().Position().x > 0;
    engine::Vector3 from = Runner().GetTransform().Position();
    TapPanel(0, true);
    EXPECT_EQ(std::string(Runner().Anim->GetCurrentStateInfo().name), right ? "RightStep" : "LeftStep");
    StepSeconds(0.3);
    float yaw = Runner().GetTransform().EulerAngles().y;
    // Euler angles run from 0 to 360, so a left turn of 20 degrees reads as 340 and 360 - 340
    // gives the 20 to compare. The check after landing accepts both ends of the range for the same
    // reason.
    EXPECT_GT(right ? yaw : 360 - yaw, 10.f) << "turned towards the panel";
    WaitForStop();
    engine::Vector3 at = Runner().GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, target.GetTransform().Position().x);
    EXPECT_FLOAT_EQ(at.z, target.GetTransform().Position().z);
    EXPECT_FLOAT_EQ(at.y, from.y) << "the hop's height is the animation's";
    StepSeconds(0.1);
    float back = Runner().GetTransform().EulerAngles().y;
    EXPECT_TRUE(back < 0.5f || back > 359.5f) << back;
}

TEST_F(GlassRoadLevelTest, ARetryOfTheSameLevelNumberFacesTheSameBridgeAndTheNextLevelDrawsANewOne) {
    StartDifficulty(1, 3);
    const int number = GamePlay::Instance->CurrentLevel;
    std::vector<int> first = Level()->LevelData;
    EXPECT_EQ(Stored(), GlassRoadLevel::FormatPattern(number, first));
    TapRunner();
    TapPanel(0, false);
    ASSERT_TRUE(StepUntilDecided(2));

    // Retries draw from another point of the shared generator, and still meet the stored bridge.
    for (int retry = 0; retry < 3; ++retry) {
        GamePlay::Instance->Restart();
        ASSERT_TRUE(StepUntil([] { return GamePlay::Instance->IsStageReady; }, 5));
        ASSERT_EQ(GamePlay::Instance->CurrentLevel, number);
        EXPECT_EQ(Level()->LevelData, first);
        EXPECT_EQ(Stored(), GlassRoadLevel::FormatPattern(number, first));
    }

    // The next glass road level of the table, at another number.
    const int next = MiniGameWorld::LevelNumberFor(*GamePlay::Instance, "Level/GlassRoad/Level_2");
    // The number has to differ from the first level's, or the stored pattern would still fit and
    // be used again.
    ASSERT_GT(next, number);
    GGame::Game::User().LevelNum(next);
    GamePlay::Instance->Play();
    ASSERT_TRUE(StepUntil([] { return GamePlay::Instance->IsStageReady; }, 5));
    ASSERT_NE(Level(), nullptr);
    // Only the stored text is compared with the level. The rows are not required to differ from
    // the first bridge, since a random draw may repeat them.
    EXPECT_EQ(Stored(), GlassRoadLevel::FormatPattern(next, Level()->LevelData));
}

TEST_F(GlassRoadLevelTest, ABrokenOrForeignStoredPatternIsReplacedByANewOne) {
    StartDifficulty(1);
    const int number = GamePlay::Instance->CurrentLevel;
    const size_t rows = Level()->LevelData.size();
    // Builds a valid pattern of ones, which the bad texts then alter. For level 12 with 4 rows it
    // is 12|1|1|1|1, and the altered ones are 13|1|1|1|1, 12|1|1|1|1|1 and 12|1|1|1|2.
    std::string ones = std::to_string(number);
    for (size_t i = 0; i < rows; ++i) ones += "|1";
    for (std::string stored : {std::string("garbage"), std::string("   "),
                               std::to_string(number + 1) + ones.substr(ones.find('|')), ones + "|1",
                               ones.substr(0, ones.size() - 1) + "2"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::Get().SetString(GlassRoadLevel::PrefKey, stored);
        GamePlay::Instance->Restart();
        ASSERT_TRUE(StepUntil([] { return GamePlay::Instance->IsStageReady; }, 5));
        EXPECT_EQ(Stored(), GlassRoadLevel::FormatPattern(number, Level()->LevelData));
        EXPECT_NE(Stored(), stored);
    }
    // The right one is taken as it stands.
    engine::Prefs::Get().SetString(GlassRoadLevel::PrefKey, ones);
    GamePlay::Instance->Restart();
    ASSERT_TRUE(StepUntil([] { return GamePlay::Instance->IsStageReady; }, 5));
    EXPECT_EQ(Level()->LevelData, std::vector<int>(rows, 1));
}

TEST(GlassRoadPattern, IsTakenOnlyForItsLevelWithOneZeroOrOnePerRow) {
    using Rows = std::vector<int>;
    struct Case {
        const char* text;
        bool taken;
        Rows rows;
    } cases[] = {
        {"12|0|1|1|0", true, {0, 1, 1, 0}},
        {"13|0|1|1|0", false, {}},    // another level number
        {"12|0|1|1", false, {}},      // too few rows
        {"12|0|1|1|0|1", false, {}},  // too many
        {"12|0|1|x|0", false, {}},    // not a number
        {"12|0|1| 1|0", false, {}},
        {"12|0|1|1|0|", false, {}},  // an empty part
        {"12|0|2|1|0", false, {}},   // no such panel
        {"12|0|-1|1|0", false, {}},
        {"", false, {}},
        {"12", false, {}},
        {"99999999999|0|1|1|0", false, {}},
    };
    for (const Case& c : cases) {
        // Level 12 and 4 rows are what each text is held against. Parsing is strict: a space
        // before a digit is refused, though common number parsers skip it, and a level number too
        // big for a 32-bit int must give no pattern.
        auto rows = GlassRoadLevel::ParsePattern(c.text, 12, 4);
        EXPECT_EQ(rows.has_value(), c.taken) << c.text;
        if (rows) {
            EXPECT_EQ(*rows, c.rows) << c.text;
        }
    }
    // Writing gives the same text as the accepted case above, so a stored pattern reads back as
    // the same rows.
    EXPECT_EQ(GlassRoadLevel::FormatPattern(12, {0, 1, 1, 0}), "12|0|1|1|0");
}
