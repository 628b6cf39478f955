// Red light green light on the real content, headless: the light cycle, the doll's watch and its
// caught list, shots, the finish and the time-out.

#include <algorithm>
#include <cmath>

#include "AllocationCounter.h"
#include "RedLightFixture.h"
#include "engine/physics/Collider.h"
#include "foundation/AutoDesactive.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/common/TimerLong.h"
#include "minigames/contest/redlight/Finish.h"
#include "minigames/contest/redlight/LaserWindow.h"
#include "minigames/contest/redlight/TrafficLight.h"
#include "minigames/contest/redlight/UIRedGreenLight.h"

using State = RedGreenLightLevel::GameState;

namespace {
// Runners move towards minus x, so the side they meet first is the box's centre plus half its
// width: centred at -20 and 2 wide, it gives -19. Size.x is taken as world units, with no scale
// applied. The loop returns at the first Finish it finds, and a level without one gives 0.
float FinishX(RedGreenLightLevel& level) {
    for (auto* f : level.GetGameObject().GetComponentsInChildren<Finish>()) {
        auto* box = f->GetComponent<engine::BoxCollider>();
        return f->GetTransform().Position().x + box->Size.x * 0.5f;  // the edge runners reach first
    }
    return 0;
}
// Counts the AutoDesactive timers under the level and takes each for a beam, which holds while
// nothing else there carries one. A beam drops out of the count once its timer has removed it.
int BeamCount(RedGreenLightLevel& level) {
    return int(level.GetGameObject().GetComponentsInChildren<AutoDesactive>().size());
}
}  // namespace

class RedLightLevelTest : public RedLightFixture {};

TEST_F(RedLightLevelTest, EveryRowBuildsAWiredLevelWaitingForThePress) {
    for (int difficulty : {1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        StartDifficulty(difficulty);
        RedGreenLightLevel& level = *Level();
        EXPECT_GE(level.AIList.size(), 12u);
        EXPECT_EQ(level.Characters().size(), level.AIList.size() + 1);
        EXPECT_EQ(level.Windows.size(), 3u);
        EXPECT_EQ(level.DollEyes.size(), 2u);
        ASSERT_NE(level.Timer, nullptr);
        ASSERT_NE(level.Timer->TimeText, nullptr);
        char full[16];
        // Before the start the clock must show the full limit in minutes and seconds: a
        // TotalSecond of 90 would read 01:30.
        std::snprintf(full, sizeof full, "%02d:%02d", level.Timer->TotalSecond / 60,
                      level.Timer->TotalSecond % 60);
        EXPECT_EQ(level.Timer->TimeText->Text, full);
        EXPECT_TRUE(level.UI->Guide->ActiveSelf());
        EXPECT_FALSE(level.UI->Warning->GetGameObject().ActiveSelf());
        for (TrafficLight* light : level.TrafficLights) {
            EXPECT_TRUE(light->GreenLight->ActiveSelf());
            EXPECT_FALSE(light->RedLight->ActiveSelf());
        }
        // Nobody moves before the first press, however long the player waits.
        float x = Player().GetTransform().Position().x;
        StepSeconds(5);
        EXPECT_FALSE(level.IsStarted());
        EXPECT_EQ(Player().GetTransform().Position().x, x);
        EXPECT_EQ(level.Timer->Passed(), 0);
    }
}

TEST_F(RedLightLevelTest, PressRunsTowardsMinusXAndReleaseStops) {
    StartDifficulty(1);
    float x0 = Player().GetTransform().Position().x;
    Press();
    Step(2);
    EXPECT_TRUE(Level()->IsStarted());
    EXPECT_FALSE(Level()->UI->Guide->ActiveSelf());
    EXPECT_TRUE(Player().IsMove());
    for (RedGreenLightAI* ai : Level()->AIList) EXPECT_TRUE(ai->IsMove());
    StepSeconds(1);
    // The runner covers 5 units a second. Of the two steps above, one goes to taking the press and
    // one already counts as running, so a second more makes 61 frames, about 5.08 units.
    EXPECT_NEAR(Player().GetTransform().Position().x, x0 - 5.f * float(1 + 1.0 / 60), 0.2f);
    Release();
    Step(2);
    EXPECT_FALSE(Player().IsMove());
    float x1 = Player().GetTransform().Position().x;
    StepSeconds(0.5);
    EXPECT_EQ(Player().GetTransform().Position().x, x1);
}

TEST_F(RedLightLevelTest, FirstGreenSkipsTheDollTurnBackAndTheOverlayGreen) {
    StartDifficulty(1);
    SetRunOnRed(-1);
    // Shown red before the start: only a real SetGreen could turn it green again.
    Level()->UI->LightAnim->Play("Red");
    Step();
    Press();
    Step(2);
    // A player who stands still is not shot, so letting go here lets the cycle run on through red
    // to the second green, where the doll's turn back and the overlay's green do play.
    Release();
    Step(2);
    EXPECT_EQ(Level()->State, State::Green);
    EXPECT_EQ(DollState(), "Doll_Idle");
    EXPECT_EQ(Level()->UI->LightAnim->GetCurrentStateInfo().name, "Red");

    ASSERT_TRUE(StepUntil([&] { return Level()->State == State::Warrning; }));
    Step();
    EXPECT_TRUE(Level()->UI->Warning->GetGameObject().ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Level()->State == State::Red; }));
    ASSERT_TRUE(StepUntil([&] { return Level()->State == State::Green; }));
    Step();
    EXPECT_EQ(DollState(), "Doll_GreenTransition");
    EXPECT_EQ(Level()->UI->LightAnim->GetCurrentStateInfo().name, "Green");
    EXPECT_FALSE(Level()->UI->Warning->GetGameObject().ActiveSelf());
}

TEST_F(RedLightLevelTest, HoldingThroughTheWarningIsSafeUntilTheDollHasTurned) {
    StartDifficulty(1);
    // With the computer runners stopping at the warning, the player is the one character still
    // moving in red, so the single death and the single beam below are the player's.
    SetRunOnRed(-1);
    Press();
    ASSERT_TRUE(StepUntil([&] { return Level()->State == State::Red; }));
    double redAt = Now();
    EXPECT_TRUE(Player().IsMove());
    ASSERT_TRUE(StepUntil([&] { return Level()->CanDollHit(); }));
    EXPECT_NEAR(Now() - redAt, 0.6, 0.05);  // the doll's turn in content
    EXPECT_FALSE(Player().IsDead);
    // On the frame where CanDollHit is first seen true the player is still alive; the shot comes
    // with the next step.
    Step();
    EXPECT_TRUE(Player().IsDead);
    EXPECT_EQ(DeadCount(), 1);
    EXPECT_TRUE(Level()->IsFailing());
    EXPECT_EQ(BeamCount(*Level()), 1);

    // The fall plays for 2.5 s before the level reports; input meanwhile changes nothing.
    double shotAt = Now();
    Release();
    Press();
    ASSERT_TRUE(StepUntil([&] { return Decided(); }, 5));
    EXPECT_NEAR(Now() - shotAt, 2.5, 0.05);
    EXPECT_FALSE(Outcome().won);
    EXPECT_FALSE(Level()->UI->LightAnim->GetGameObject().ActiveSelf());
    // The beam has removed itself after its second.
    EXPECT_EQ(BeamCount(*Level()), 0);
}

TEST_F(RedLightLevelTest, CaughtThenReleasedIsStillShot) {
    StartDifficulty(1);
    SetRunOnRed(-1);
    RedGreenLightAI* ahead = Level()->AIList[0];
    // This must come after SetRunOnRed, which would overwrite it. Just this runner and the player
    // then keep moving into red, so the doll has two to shoot.
    ahead->RunOnRedProb = 2;
    engine::Vector3 p = Player().GetTransform().Position();
    // The runner on the doll's line of sight is shot first, which keeps the player waiting in the list.
    ahead->GetTransform().SetPosition({p.x, 0, 0});
    Player().GetTransform().SetPosition({p.x, 0, 12.5f});
    Press();
    ASSERT_TRUE(StepUntil([&] { return ahead->IsDead; }));
    const auto& caught = Level()->HitList();
    ASSERT_NE(std::find(caught.begin(), caught.end(), &Player()), caught.end());
    Release();
    Step();
    EXPECT_FALSE(Player().IsMove());
    EXPECT_FALSE(Player().IsDead);
    // Shots are at least 0.1 s apart, so one frame after the first the player still lives, and
    // 0.15 s more is enough for the second. Having been caught decides it; stopping afterwards
    // does not help.
    StepSeconds(0.15);
    EXPECT_TRUE(Player().IsDead);
    EXPECT_TRUE(Level()->IsFailing());
}

TEST_F(RedLightLevelTest, TheCaughtListIsEmptiedOnGreen) {
    StartDifficulty(1);
    SetRunOnRed(2);
    Level()->RedDura = 0.7f;  // time for one or two shots after the doll's turn at 0.6 s
    engine::Vector3 p = Player().GetTransform().Position();
    // Far to the side the player is watched less squarely than the runners nearer the middle, so
    // the one or two shots that fit into this short red go to others and the player is still
    // unshot when green comes.
    Player().GetTransform().SetPosition({p.x, 0, 12.5f});
    Press();
    ASSERT_TRUE(StepUntil([&] { return Level()->CanDollHit(); }));
    Step();
    EXPECT_GT(Level()->HitList().size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return Level()->State == State::Green; }));
    EXPECT_TRUE(Level()->HitList().empty());
    int dead = DeadCount();
    EXPECT_GE(dead, 1);
    EXPECT_LE(dead, 2);
    EXPECT_FALSE(Player().IsDead);
    // The player still holds and runs on through green, so a leftover entry in the list would show
    // up here as another death.
    StepSeconds(1);
    EXPECT_EQ(DeadCount(), dead);
    EXPECT_FALSE(Player().IsDead);
}

TEST_F(RedLightLevelTest, ShotsComeAtMostEveryTenthOfASecondMostSquarelyWatchedFirst) {
    StartDifficulty(1);
    SetRunOnRed(2);
    Press();
    // Let go while it is still green, so that the player is not caught and the shots counted below
    // are the computer runners' alone.
    Step(2);
    Release();
    ASSERT_TRUE(StepUntil([&] { return Level()->CanDollHit(); }));
    std::vector<bool> wasDead(Level()->Characters().size(), false);
    std::vector<float> angleBefore(wasDead.size(), 0);
    double lastShot = -1;
    int shots = 0;
    while (shots < int(Level()->AIList.size()) && Level()->State == State::Red) {
        const auto& all = Level()->Characters();
        // The angles have to be taken before the step, since the step both moves the runners and
        // fires the shot.
        for (size_t i = 0; i < all.size(); ++i) angleBefore[i] = Level()->DollSightAngle(*all[i]);
        Step();
        int newly = -1;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->IsDead && !wasDead[i]) {
                ASSERT_EQ(newly, -1) << "two shots in one frame";
                newly = int(i);
                wasDead[i] = true;
            }
        if (newly < 0) continue;
        // lastShot stays at -1 until the first shot, which has no earlier one to be measured
        // against.
        if (lastShot >= 0) {
            EXPECT_GT(Now() - lastShot, 0.1 - 1e-6);
        }
        lastShot = Now();
        ++shots;
        for (size_t i = 0; i < all.size(); ++i)
            if (!wasDead[i] && all[i]->IsMove()) {
                // Compares the runner just shot with each character still alive and moving. The
                // angles date from before the step and the runners move during it, so the
                // comparison leaves a slack of 0.05.
                EXPECT_LE(angleBefore[newly], angleBefore[i] + 0.05f);
            }
    }
    // The loop also ends when red does, so this fails if red ran out before every computer runner
    // was shot.
    EXPECT_EQ(shots, int(Level()->AIList.size()));
    EXPECT_FALSE(Player().IsDead);
}

TEST_F(RedLightLevelTest, CrossingTheFinishDuringRedIsSafe) {
    StartDifficulty(1);
    SetRunOnRed(2);
    engine::Vector3 p = Player().GetTransform().Position();
    Player().GetTransform().SetPosition({p.x, 0, 12.5f});
    Press();
    ASSERT_TRUE(StepUntil([&] { return Level()->CanDollHit(); }));
    // Caught behind a dozen runners, 0.3 units from the line.
    Player().GetTransform().SetPosition({FinishX(*Level()) + 0.6f, 0, 12.5f});
    Step();
    const auto& caught = Level()->HitList();
    ASSERT_NE(std::find(caught.begin(), caught.end(), &Player()), caught.end());
    // At 5 units a second 0.6 units take about 0.12 s, while a dozen runners shot 0.1 s apart take
    // more than a second. The player therefore crosses while others are still waiting to be shot.
    ASSERT_TRUE(StepUntil([&] { return Decided(); }, 2));
    EXPECT_TRUE(Outcome().won);
    EXPECT_TRUE(Player().IsFinish());
    EXPECT_FALSE(Player().IsMove());
    // These two seconds give the remaining shots time to fall. The player was on the caught list
    // before crossing, and having finished must be enough to be spared.
    StepSeconds(2);
    EXPECT_FALSE(Player().IsDead);
    // The race goes on behind the result: the others are still shot.
    EXPECT_EQ(DeadCount(), int(Level()->AIList.size()));
}

TEST_F(RedLightLevelTest, TimeOutDuringRedShootsEveryRemainingRunnerAtOnce) {
    StartDifficulty(1);
    SetRunOnRed(-1);
    Level()->Timer->TotalSecond = 5;  // red from 4 s, the doll turned at 4.6 s
    Press();
    ASSERT_TRUE(StepUntil([&] { return Level()->State == State::Warrning; }));
    // With the player standing too, nobody is shot in the roughly 0.4 s between the doll's turn
    // and the time-out. The time-out then shoots everyone in one go, whether moving or not and
    // without the usual 0.1 s between shots.
    Release();
    ASSERT_TRUE(StepUntil([&] { return Level()->CanDollHit(); }));
    EXPECT_EQ(DeadCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return Level()->IsTimeOut(); }, 1));
    EXPECT_EQ(DeadCount(), int(Level()->Characters().size()));
    EXPECT_EQ(BeamCount(*Level()), DeadCount());
    EXPECT_FALSE(Level()->IsCycleRunning());
    EXPECT_EQ(Level()->Timer->TimeText->Text, "00:00");
    for (TrafficLight* light : Level()->TrafficLights) EXPECT_TRUE(light->RedLight->ActiveSelf());
    // The player's hit started the fall, so the loss comes 2.5 s later, once; the cycle stays stopped.
    double outAt = Now();
    ASSERT_TRUE(StepUntil([&] { return Decided(); }, 5));
    EXPECT_NEAR(Now() - outAt, 2.5, 0.05);
    StepSeconds(4);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_EQ(Level()->State, State::Red);
}

TEST_F(RedLightLevelTest, WinningRaceReportsOnceAndStopsTheTimer) {
    StartDifficulty(1);
    SetRunOnRed(-1);
    Press();
    // Run only on green, as a careful player does.
    while (!Decided() && Now() < 60) {
        bool green = Level()->State == State::Green;
        if (green && !Player().IsMove()) Press();
        if (!green && Player().IsMove()) Release();
        Step();
    }
    // This also fails when the loop gave up at 60 s with nothing decided.
    ASSERT_EQ(Outcomes().size(), 1u);
    EXPECT_TRUE(Outcome().won);
    EXPECT_LT(Outcome().seconds, Level()->Timer->TotalSecond - 10);
    std::string shown = Level()->Timer->TimeText->Text;
    // Three seconds cross several whole-second ticks, so a timer still running would have changed
    // the text.
    StepSeconds(3);
    EXPECT_EQ(Level()->Timer->TimeText->Text, shown);
    EXPECT_FALSE(Level()->UI->Guide->ActiveSelf());
}

TEST_F(RedLightLevelTest, ARaceFrameAllocatesNothingInSteadyState) {
    StartDifficulty(3);
    // Green for ever, the timer counting: every runner moves with its body and the watch idles.
    Level()->GreenDura = 1e9f;
    Level()->Timer->TotalSecond = 1000;
    Press();
    // Running for a while first lets one-time allocations of the start and the first frames happen
    // before the count is taken. The counter is cumulative, so the test compares two readings of
    // it.
    StepSeconds(2.5);
    ASSERT_TRUE(Player().IsMove());
    uint64_t before = testing_support::AllocationCount();
    StepSeconds(1.2);  // crosses a whole-second tick of the timer
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}
