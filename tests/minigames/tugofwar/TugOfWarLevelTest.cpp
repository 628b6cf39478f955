// Tug of war through the touch area: the first tap, the draining bar against its window, the score
// that moves the losing team, the window's jumps, and the cut that decides the level.

#include <cmath>

#include "TugOfWarFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"

// Taps the touch area frame by frame and reads the effects off the overlay and the scene. One
// chain links the tests: taps and drain set the bar's fill, the fill against the window moves the
// score up or down by one a second, the score draws the losing team toward its fail x, and 10
// either way starts the cut that ends in the outcome. Tests that play a level tap once first,
// since the bar waits for that tap.
class TugOfWarLevelTest : public TugOfWarFixture {};

TEST_F(TugOfWarLevelTest, TheFirstTapOnlyStartsAndLaterTapsAddAFifteenth) {
    StartDifficulty(1);
    EXPECT_TRUE(UI().StartScreen->ActiveSelf());
    EXPECT_FLOAT_EQ(UI().Fill(), 0.5f);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(UI().Fill(), 0.5f) << "the bar waits for the first tap";
    EXPECT_EQ(State(Level()->Players[0]->Anim), "Ready");
    Tap();
    EXPECT_TRUE(UI().IsStarted());
    EXPECT_TRUE(Level()->IsStarted());
    EXPECT_FALSE(UI().StartScreen->ActiveSelf());
    // The bar drains from the tap's frame on (a tap is down one frame, up the next); the first tap
    // gave nothing.
    const float drain = 2 * UI().DrainSpeed / 60.f;
    // Tap() steps two frames, so at 2/7 a second the drain is 2 * (2/7) / 60, about 0.0095, and
    // the fill goes from 0.5 to about 0.4905.
    EXPECT_NEAR(UI().Fill(), 0.5f - drain, 1e-4f);
    EXPECT_EQ(State(Level()->Players[0]->Anim), "Pull");
    float before = UI().Fill();
    Tap();
    EXPECT_NEAR(UI().Fill(), before + UI().TapPower - drain, 1e-4f);
    // Taps never push the bar past full.
    for (int i = 0; i < 20; ++i) Tap();
    // The cap comes before the drain of the tap's two frames, so the bar reads just under full.
    EXPECT_NEAR(UI().Fill(), 1.f - drain, 1e-5f);
}

TEST_F(TugOfWarLevelTest, WithoutTapsTheBarDrainsOutOfTheWindowAndThePlayerTeamFalls) {
    StartDifficulty(1);
    Tap();
    // Two seconds in the window, then no more taps: the score first rises, then must fall all the
    // way to -10 as the bar drains out.
    TapToTheWindow(2);
    EXPECT_TRUE(UI().IsInRange());
    EXPECT_GT(UI().Score(), 1.5);
    double peak = 0, lostAt = 0;
    // The lambda runs as the level steps, so peak catches the highest score before the fall. From
    // about 2 the score needs some 12 seconds outside the window to reach -10, well within the 60
    // allowed.
    ASSERT_TRUE(StepUntil(
        [&] {
            peak = std::max(peak, UI().Score());
            return UI().IsEnded();
        },
        60));
    lostAt = Now();
    EXPECT_EQ(UI().Fill(), 0.f) << "an empty bar is never in the window";
    EXPECT_LE(UI().Score(), -10.0);
    EXPECT_GT(peak, 1.0);
    EXPECT_FALSE(Decided()) << "the cut plays before the result";
    EXPECT_FALSE(UI().GetGameObject().ActiveSelf()) << "the overlay hides at the decision";
    EXPECT_NEAR(Level()->PlayerTeam->GetTransform().Position().x, Level()->PlayerTeamFailX, 0.05f);
    // At the decision the one rope gives way to two halves: the losers are hung on theirs, while
    // the flag goes to the winners' half.
    EXPECT_FALSE(Level()->Rope->ActiveSelf());
    EXPECT_TRUE(Level()->PlayerFakeRope->ActiveSelf());
    for (TugOfWarPeople* p : Level()->Players)
        EXPECT_EQ(p->GetTransform().Parent(), &Level()->PlayerFakeRope->GetTransform());
    EXPECT_EQ(Level()->Flag->GetTransform().Parent(), &Level()->EnemyFakeRope->GetTransform());

    // Tip 0.3 s, then shake and blade 0.5 s: the losers let go and the splash plays.
    ASSERT_TRUE(StepUntil([this] { return !Level()->PlayerFakeRope->ActiveSelf(); }, 2));
    EXPECT_NEAR(Now() - lostAt, 0.3 + 0.5, 0.05);
    EXPECT_NEAR(Level()->PlayerFakeRope->GetTransform().EulerAngles().z, 90.f, 1.f);
    EXPECT_TRUE(Level()->PlayerTeamSplashFx->IsPlaying());
    EXPECT_FALSE(Level()->EnemyTeamSplashFx->IsPlaying());
    for (TugOfWarPeople* p : Level()->Players) {
        EXPECT_TRUE(p->GetGameObject().ActiveSelf()) << "shown falling";
        EXPECT_FALSE(p->m_rigs[0]->GetKinematic()) << "the losers fall as ragdolls";
    }
    float fallFrom = Level()->Players[0]->GetTransform().Position().y;
    StepSeconds(0.5);
    EXPECT_LT(Level()->Players[0]->GetTransform().Position().y, fallFrom - 0.5f);
    // The drop 0.3 s, then 1.5 s.
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_FALSE(Outcome().won);
    EXPECT_NEAR(Now() - lostAt, 0.3 + 0.5 + 0.3 + 1.5, 0.05);
    EXPECT_NEAR(Level()->EnemyFakeRope->GetTransform().Position().y, Level()->RopeBottomY, 1e-3f);
    EXPECT_NEAR(Level()->Cutter->GetTransform().Position().y, Level()->CutterEndPos, 1e-3f);
    for (TugOfWarPeople* p : Level()->Players) EXPECT_FALSE(p->GetGameObject().ActiveSelf());
    for (TugOfWarPeople* p : Level()->enemyList) EXPECT_EQ(State(p->Anim), "FallDown");
}

TEST_F(TugOfWarLevelTest, KeepingTheBarInTheWindowCutsTheEnemyRopeAndWins) {
    StartDifficulty(1);
    Tap();
    // 9.5 seconds add at most 9.5 to the score, so the pull is still open and the camera, score
    // and flag can be read before the cut.
    TapToTheWindow(9.5);
    // The camera has moved to its second pose.
    EXPECT_LT(glm::length(Level()->CameraTransform->GetTransform().Position() -
                          Level()->CamPos2->GetTransform().Position()),
              0.01f);
    EXPECT_GT(UI().Score(), 5.0);
    EXPECT_EQ(Level()->Flag->GetTransform().Parent(), &Level()->EnemyTeam->GetTransform());
    // This steps on through the cut too, since TapToTheWindow stops only at its time limit or the
    // outcome, so the level may already be decided when StepUntilDecided is called.
    TapToTheWindow(20);
    ASSERT_TRUE(UI().IsEnded());
    EXPECT_NEAR(Level()->EnemyTeam->GetTransform().Position().x, Level()->EnemyTeamFailX, 0.05f);
    EXPECT_NEAR(Level()->PlayerTeam->GetTransform().Position().x, Level()->PlayerTeamStartPos().x, 1e-4f)
        << "the winning team never lost ground";
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_NEAR(Level()->EnemyFakeRope->GetTransform().EulerAngles().z, 270.f, 1.f);
    EXPECT_FALSE(Level()->EnemyFakeRope->ActiveSelf());
    EXPECT_NEAR(Level()->PlayerFakeRope->GetTransform().Position().y, Level()->RopeBottomY, 1e-3f);
    for (TugOfWarPeople* p : Level()->enemyList) EXPECT_FALSE(p->GetGameObject().ActiveSelf());
    for (TugOfWarPeople* p : Level()->Players) EXPECT_EQ(State(p->Anim), "FallDown");
    // Taps after the decision change nothing.
    float fill = UI().Fill();
    Tap();
    EXPECT_FLOAT_EQ(UI().Fill(), fill);
}

TEST_F(TugOfWarLevelTest, TheWindowsEdgesCountAsInside) {
    StartDifficulty(2);
    UITugOfWar& ui = UI();
    // Without drain the fill stays where SetFill puts it. The four cases take a second each, less
    // than the six seconds to the first jump, so the edges worked out below hold for all of them.
    ui.DrainSpeed = 0;
    Tap();
    float h = ui.Height();
    float down = ui.Arrow->AnchoredPosition.y + ui.ArrowDown->AnchoredPosition.y;
    float up = ui.Arrow->AnchoredPosition.y + ui.ArrowUp->AnchoredPosition.y;
    struct Case {
        float top;
        bool in;
    };
    for (Case c : {Case{down, true}, Case{up, true}, Case{down - 1, false}, Case{up + 1, false}}) {
        SCOPED_TRACE(c.top);
        // Turns a height in the frame back into a fill: y runs from -h / 2 when empty to h / 2
        // when full. With h at 600, a top of 60 gives (60 + 300) / 600 = 0.6.
        ui.SetFill((c.top + h / 2) / h);
        ASSERT_FLOAT_EQ(ui.FillTop->AnchoredPosition.y, c.top);
        EXPECT_EQ(ui.IsInRange(), c.in);
        EXPECT_EQ(ui.FillBar->Color == ui.GreenColor, c.in);
        double score = ui.Score();
        StepSeconds(1);
        // The crossing frame counts for neither side.
        EXPECT_NEAR(ui.Score() - score, c.in ? 1.0 : -1.0, 1.5 / 60);
    }
}

TEST_F(TugOfWarLevelTest, TenSecondsEitherWayDecideBothBoundsIncluded) {
    struct Case {
        double score;
        int verdict;
    };
    // Only a full 10 decides: 9.9999 must still give 0, and a score past the bound, such as 12,
    // counts like 10.
    for (Case c : {Case{10, 1}, Case{9.9999, 0}, Case{-10, -1}, Case{-9.9999, 0}, Case{0, 0}, Case{12, 1}})
        EXPECT_EQ(UITugOfWar::Verdict(c.score), c.verdict) << c.score;
}

TEST_F(TugOfWarLevelTest, TheWindowJumpsEverySixSecondsInsideItsMargins) {
    StartDifficulty(3);
    UITugOfWar& ui = UI();
    // The limits keep the whole window, not just its middle, a margin away from either end. With a
    // height of 600, a window of 100 and a margin of 20 they are -230 and 230.
    EXPECT_FLOAT_EQ(ui.ArrowMinY(), ui.ArrowMargin + ui.BarHeight() / 2 - ui.Height() / 2);
    EXPECT_FLOAT_EQ(ui.ArrowMaxY(), ui.Height() / 2 - ui.BarHeight() / 2 - ui.ArrowMargin);
    EXPECT_FLOAT_EQ(WindowMiddle(), 0.f);
    Tap();
    double start = Now();
    float last = WindowMiddle();
    for (int jump = 1; jump <= 3; ++jump) {
        // Three jumps take 18 seconds, longer than a one-sided pull lasts, so PullEven holds the
        // score near 0. The look 0.05 seconds before the jump leaves slack for start being read
        // after the first tap's frames; the step after it runs past the whole slide, so y is a
        // resting place.
        PullEven(start + 6 * jump - 0.1 - Now());
        StepSeconds(start + 6 * jump - 0.05 - Now());
        EXPECT_FLOAT_EQ(WindowMiddle(), last) << "jump " << jump << " came early";
        StepSeconds(0.05 + ui.ArrowMoveDura + 0.02);
        float y = WindowMiddle();
        EXPECT_NE(y, last) << "jump " << jump;
        EXPECT_GE(y, ui.ArrowMinY());
        EXPECT_LE(y, ui.ArrowMaxY());
        last = y;
    }
    EXPECT_FALSE(ui.IsEnded());
}

TEST_F(TugOfWarLevelTest, OnlyTheTeamLosingGroundMovesAndTheFlagGoesWithIt) {
    StartDifficulty(1);
    TugOfWarLevel& level = *Level();
    Tap();
    // In the window for a second: the enemy is drawn a tenth of the way to its fail x.
    TapToTheWindow(1);
    ASSERT_GT(UI().Score(), 0.5);
    // A team's x is its start plus the score's share of 10 on the way to its fail x: a score of
    // 2.5 puts it a quarter of the way.
    float t = float(UI().Score()) / 10.f;
    float enemyX = level.EnemyTeamStartPos().x + t * (level.EnemyTeamFailX - level.EnemyTeamStartPos().x);
    EXPECT_NEAR(level.EnemyTeam->GetTransform().Position().x, enemyX, 0.02f);
    EXPECT_FLOAT_EQ(level.PlayerTeam->GetTransform().Position().x, level.PlayerTeamStartPos().x);
    EXPECT_EQ(level.Flag->GetTransform().Parent(), &level.EnemyTeam->GetTransform());
    // Out of the window until the score is below 0: the player team goes.
    ASSERT_TRUE(StepUntil([&] { return UI().Score() < -2.0; }, 20));
    // The enemy came back with the score and stopped where it crossed 0: at its start.
    float enemyHeld = level.EnemyTeam->GetTransform().Position().x;
    EXPECT_NEAR(enemyHeld, level.EnemyTeamStartPos().x, 0.05f);
    t = float(-UI().Score()) / 10.f;
    float playerX = level.PlayerTeamStartPos().x + t * (level.PlayerTeamFailX - level.PlayerTeamStartPos().x);
    EXPECT_NEAR(level.PlayerTeam->GetTransform().Position().x, playerX, 0.02f);
    EXPECT_EQ(level.Flag->GetTransform().Parent(), &level.PlayerTeam->GetTransform());
    // The score keeps falling in this second, so an enemy team that still followed it would have
    // shifted.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(level.EnemyTeam->GetTransform().Position().x, enemyHeld);
}

TEST_F(TugOfWarLevelTest, MembersPullAtTheirOwnSpeedAndSwayAroundWhereTheyStood) {
    StartDifficulty(3);
    Tap();
    std::vector<TugOfWarPeople*> all = Level()->Players;
    all.insert(all.end(), Level()->enemyList.begin(), Level()->enemyList.end());
    bool someMoved = false;
    // 120 rounds of 3 frames are six seconds, too short for the score to reach -10, so the pull is
    // never decided here. The check on someMoved keeps the sway's bounds from passing on members
    // that stand still.
    for (int i = 0; i < 120; ++i) {
        Step(3);
        for (TugOfWarPeople* p : all) {
            float x = p->GetTransform().LocalPosition().x;
            EXPECT_LE(std::fabs(x - p->InitPos().x), 1.2f + 1e-4f);
            EXPECT_GE(p->MoveDura(), 0.9f);
            EXPECT_LE(p->MoveDura(), 1.5f);
            someMoved = someMoved || std::fabs(x - p->InitPos().x) > 0.3f;
        }
    }
    EXPECT_TRUE(someMoved);
    for (TugOfWarPeople* p : all) {
        EXPECT_GE(p->PlaySpeed, p->MinPlaySpeed);
        EXPECT_LE(p->PlaySpeed, p->MaxPlaySpeed);
        EXPECT_FLOAT_EQ(p->Anim->GetFloat("PlaySpeed"), p->PlaySpeed);
    }
}

TEST_F(TugOfWarLevelTest, HarderTemplatesDrainFasterWithANarrowerWindowAndBiggerTeams) {
    float drain[3], window[3];
    size_t players[3], enemies[3];
    for (int n = 1; n <= 3; ++n) {
        StartDifficulty(n);
        // Kept in arrays because UI() and Level() answer only for the current level, and the next
        // round starts another.
        drain[n - 1] = UI().DrainSpeed;
        window[n - 1] = UI().BarHeight();
        players[n - 1] = Level()->Players.size();
        enemies[n - 1] = Level()->enemyList.size();
        // The window drawn is the window judged.
        EXPECT_FLOAT_EQ(UI().Arrow->SizeDelta.y, UI().BarHeight());
    }
    // At 2/7 a second a full bar empties in 3.5 seconds, and the half-full bar of the start in
    // 1.75.
    EXPECT_FLOAT_EQ(drain[0], 2.f / 7.f);
    EXPECT_LT(drain[0], drain[1]);
    EXPECT_LT(drain[1], drain[2]);
    EXPECT_GT(window[0], window[1]);
    EXPECT_GT(window[1], window[2]);
    EXPECT_LE(players[0], players[2]);
    EXPECT_LT(enemies[0], enemies[2]);
}
