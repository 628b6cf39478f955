// Whac-a-mole through the real game flow, headless: the start sequence, a tap cast from the camera
// striking the doll it finds (the blow lands at the end of the hammer's swing), taps that find no
// doll or come while the hammer is out, ten hits to win, and a doll left up getting mad.

#include "WhacAMoleFixture.h"

class WhacAMoleGameTest : public WhacAMoleFixture {
  protected:
    // Taps risen dolls until the count reaches `hits`, each blow landed before the next tap.
    void HitDolls(int hits) {
        while (Game().CurrCount() < hits && !Decided()) {
            DollHole* hole = WaitForRisen();
            if (!hole) return;
            int before = Game().CurrCount();
            TapDoll(*hole);
            ASSERT_TRUE(StepUntil([&] { return Game().CurrCount() > before; }, 2)) << "the blow never landed";
        }
    }
};

TEST_F(WhacAMoleGameTest, OneDollIsForcedUpAfterASecondAndEveryHoleSchedulesASecondLater) {
    StartDifficulty(3);
    EXPECT_EQ(ProgressText(), "0/10");
    EXPECT_FLOAT_EQ(ProgressFill(), 0);
    EXPECT_EQ(Game().TotalCount, 10);
    ASSERT_EQ(Level().DollHoles.size(), 5u);
    auto risen = [&] {
        int n = 0;
        for (DollHole* hole : Level().DollHoles) n += hole->CanHit() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(risen(), 0);
    // The level counts as ready a little after its controller started, so within the second.
    double ready = Now();
    ASSERT_TRUE(StepUntil([&] { return risen() > 0; }, 1.1));
    double first = Now();
    EXPECT_LT(first - ready, Game().StartDelay);
    EXPECT_EQ(risen(), 1) << "exactly one doll is forced up";
    // The other holes wait for the start of their own schedules, a second after the first doll.
    EXPECT_FALSE(StepUntil([&] { return risen() > 1; }, Game().AllStartDelay - Game().StartDelay - 0.05));
    ASSERT_TRUE(StepUntil([&] { return risen() >= 2; }, 3));
}

TEST_F(WhacAMoleGameTest, ATapOnARisenDollSwingsTheHammerAndTheBlowLandsAtTheEndOfTheSwing) {
    StartDifficulty(1);
    AddSoundPlayer();
    DollHole* hole = WaitForRisen();
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(TheHammer().HammerRenderer->IsEnabled()) << "the hammer shows before a strike";
    size_t vibrations = Vibrations();
    int index = Level().GetSelect(hole);
    engine::Vector3 strike = Level().Positions[size_t(index)]->GetTransform().Position();
    double tapped = Now();
    TapDoll(*hole);
    EXPECT_TRUE(TheHammer().IsHiting());
    EXPECT_TRUE(TheHammer().HammerRenderer->IsEnabled());
    EXPECT_EQ(Vibrations(), vibrations + 1);
    EXPECT_EQ(Game().CurrCount(), 0) << "the hit counted at the tap";
    ASSERT_TRUE(StepUntil([&] { return !TheHammer().IsHiting(); }, 2));
    // 0.2 s to the hole, then the down swing.
    EXPECT_GT(Now() - tapped, TheHammer().MoveDura + 0.1);
    EXPECT_LT(Now() - tapped, TheHammer().MoveDura + 0.4);
    EXPECT_LT(glm::length(TheHammer().HammerParent->GetTransform().Position() - strike), 1e-3f);
    EXPECT_EQ(Game().CurrCount(), 1);
    EXPECT_EQ(ProgressText(), "1/10");
    EXPECT_FLOAT_EQ(ProgressFill(), 0.1f);
    EXPECT_FALSE(TheHammer().HammerRenderer->IsEnabled());
    EXPECT_TRUE(SoundPlaying("WhacAMole_Hit"));
    Step(2);
    EXPECT_EQ(State(*hole), "Hole_Hit");
    EXPECT_FALSE(hole->CanHit());
    // Knocked down, the hole is closed again within the second and can come up once more.
    StepSeconds(0.8);
    EXPECT_TRUE(hole->IsHoleClose());
}

TEST_F(WhacAMoleGameTest, TapsThatFindNoRisenDollDoNothing) {
    StartDifficulty(2);
    DollHole* risen = WaitForRisen();
    ASSERT_NE(risen, nullptr);
    DollHole* closed = ClosedHole();
    ASSERT_NE(closed, nullptr);
    const engine::Vector2 corners[] = {{20, 20}, {520, 940}, {270, 900}};
    size_t vibrations = Vibrations();
    TapPit(*closed);
    EXPECT_FALSE(TheHammer().IsHiting()) << "a closed hole was struck";
    for (const engine::Vector2& at : corners) {
        TapAt(at);
        EXPECT_FALSE(TheHammer().IsHiting()) << "a tap at " << at.x << "," << at.y << " struck";
    }
    EXPECT_EQ(Vibrations(), vibrations);
    StepSeconds(1);
    EXPECT_EQ(Game().CurrCount(), 0);
}

TEST_F(WhacAMoleGameTest, ASecondTapWhileTheHammerIsOutIsDroppedEvenOnAnotherDoll) {
    StartDifficulty(3);
    DollHole* first = WaitForRisen();
    ASSERT_NE(first, nullptr);
    DollHole* second = WaitForRisen(first);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->CanHit());
    TapDoll(*first);
    ASSERT_TRUE(TheHammer().IsHiting());
    // While it moves, and while it swings.
    TapDoll(*second);
    EXPECT_EQ(TheHammer().StruckHole(), first);
    StepSeconds(0.15);
    TapDoll(*second);
    EXPECT_EQ(TheHammer().StruckHole(), first);
    ASSERT_TRUE(StepUntil([&] { return !TheHammer().IsHiting(); }, 2));
    EXPECT_EQ(Game().CurrCount(), 1);
    EXPECT_TRUE(second->CanHit()) << "the dropped tap hit the second doll";
    EXPECT_FALSE(TheHammer().IsHiting());
}

TEST_F(WhacAMoleGameTest, TenHitsWinWithAFullBar) {
    StartDifficulty(1);
    HitDolls(10);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(ProgressText(), "10/10");
    EXPECT_FLOAT_EQ(ProgressFill(), 1);
    EXPECT_FALSE(UI().GetGameObject().ActiveSelf()) << "the overlay stays after the win";
    // Every doll goes down and stays down.
    StepSeconds(2);
    for (DollHole* hole : Level().DollHoles) EXPECT_TRUE(hole->IsHoleClose()) << State(*hole);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(WhacAMoleGameTest, ADollLeftUpGetsMadAndTheLevelIsLostASecondLater) {
    StartDifficulty(1);
    DollHole* hole = WaitForRisen();
    ASSERT_NE(hole, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Game().IsGettingMad(); }, 5));
    double mad = Now();
    EXPECT_TRUE(UI().Warning->ActiveSelf());
    Step(2);
    for (DollHole* h : Level().DollHoles) {
        std::string state = State(*h);
        EXPECT_TRUE(state == "Hole_Mad" || state == "Hole_End") << state;
    }
    EXPECT_EQ(State(*hole), "Hole_Mad");
    // Taps are ignored from now on.
    TapDoll(*hole);
    EXPECT_FALSE(TheHammer().IsHiting());
    EXPECT_FALSE(Decided()) << "lost before the mad doll was seen";
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_NEAR(Now() - mad, WhacAMoleMiniGame::FailDelay, 0.05);
    EXPECT_FALSE(Outcome().won);
    EXPECT_FALSE(UI().GetGameObject().ActiveSelf());
}

TEST_F(WhacAMoleGameTest, AStrikeUnderWayWhenADollGetsMadStillCountsAndNoDollRisesAfterward) {
    StartDifficulty(1);
    HitDolls(3);
    // Strike a fresh doll just before another one gets mad.
    DollHole* target = WaitForRisen();
    ASSERT_NE(target, nullptr);
    TapDoll(*target);
    ASSERT_TRUE(TheHammer().IsHiting());
    // Another doll's animation reaches its mad point.
    Level().DollHoles[0]->GettingMad();
    ASSERT_TRUE(Game().IsGettingMad());
    ASSERT_TRUE(StepUntil([&] { return !TheHammer().IsHiting(); }, 2));
    EXPECT_EQ(Game().CurrCount(), 4) << "the strike under way was lost";
    EXPECT_EQ(ProgressText(), "4/10");
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_FALSE(Outcome().won);
    // The struck hole's next try comes after the failure: it stays shut.
    StepSeconds(3);
    for (DollHole* h : Level().DollHoles) {
        std::string state = State(*h);
        EXPECT_TRUE(state == "Hole_Mad" || state == "Hole_End" || state == "Hole_Idle_Close") << state;
    }
    EXPECT_TRUE(target->IsHoleClose());
}

TEST_F(WhacAMoleGameTest, ATenthBlowLandingAfterADollGotMadWinsAndTheFailureIsIgnored) {
    StartDifficulty(1);
    HitDolls(9);
    ASSERT_FALSE(Decided());
    DollHole* target = WaitForRisen();
    ASSERT_NE(target, nullptr);
    TapDoll(*target);
    ASSERT_TRUE(TheHammer().IsHiting());
    Level().DollHoles[0]->GettingMad();
    ASSERT_TRUE(StepUntil([&] { return Decided(); }, 2));
    EXPECT_TRUE(Outcome().won);
    StepSeconds(2);
    EXPECT_EQ(Outcomes().size(), 1u) << "the later failure was reported too";
}

TEST_F(WhacAMoleGameTest, AHoleStillUpASecondAfterItsHitStopsSchedulingForTheRestOfTheGame) {
    StartDifficulty(1);
    DollHole* hole = WaitForRisen();
    ASSERT_NE(hole, nullptr);
    TapDoll(*hole);
    ASSERT_TRUE(StepUntil([&] { return !TheHammer().IsHiting(); }, 2));
    // As if its knock-down animation were longer than the second: still not closed when it tries.
    Step();
    hole->Anim->Play("Hole_Hit", 0, 0);
    hole->Anim->Speed = 0.1f;
    StepSeconds(1.2);
    EXPECT_FALSE(hole->IsHoleClose());
    hole->Anim->Speed = 1;
    hole->Anim->Play("Hole_Idle_Close");
    EXPECT_FALSE(hole->IsInvoking("Schedule"));
    // The other dolls come and go (and one gets mad): this hole stays shut.
    EXPECT_FALSE(StepUntil([&] { return hole->CanHit(); }, 6)) << "the hole opened again";
}

TEST_F(WhacAMoleGameTest, AMadDollAfterTheWinChangesNothing) {
    StartDifficulty(1);
    HitDolls(10);
    ASSERT_TRUE(Decided());
    Level().DollHoles[0]->GettingMad();
    EXPECT_FALSE(Game().IsGettingMad());
    EXPECT_FALSE(UI().Warning->ActiveSelf());
    StepSeconds(2);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST(UIWhacAMoleTest, TheProgressReadsHitsOverTotalWithTheBarClamped) {
    struct Case {
        int curr, total;
        const char* text;
        float fill;
    } cases[] = {{0, 10, "0/10", 0},   {3, 10, "3/10", 0.3f}, {10, 10, "10/10", 1},
                 {12, 10, "12/10", 1}, {-1, 10, "-1/10", 0},  {0, 0, "0/0", 1}};
    for (const Case& c : cases) {
        engine::Engine engine(GAMENIGHT_CONTENT_DIR);
        engine::GameObject* go = engine.CreateGameObject("UI");
        auto* ui = go->AddComponent<UIWhacAMole>();
        ui->ProgressBar = go->AddComponent<engine::Image>();
        ui->RemainingText = engine.CreateGameObject("Text")->AddComponent<engine::Text>();
        ui->SetProgress(c.curr, c.total);
        EXPECT_EQ(ui->RemainingText->GetText(), c.text);
        EXPECT_FLOAT_EQ(ui->ProgressBar->FillAmount, c.fill) << c.text;
    }
}
