// Finger guess through its start button and 3D choices: how throws resolve, what the hands and
// hearts show, when touch is off, and how the level ends.

#include <tuple>

#include "FingerGuessFixture.h"
#include "engine/render/Renderer.h"
#include "minigames/common/SceneTouch.h"

namespace {

class FingerGuessGameTest : public FingerGuessFixture {};

TEST_F(FingerGuessGameTest, NothingHappensUntilTheStartButtonIsPressed) {
    Start();
    EXPECT_TRUE(Game().startUI->ActiveSelf());
    // A tap on a choice under the start panel is taken but nobody reads it.
    TapChoice(Paper);
    EXPECT_EQ(Game().playerSel, Paper);
    StepSeconds(3);
    EXPECT_FALSE(Game().IsStarted());
    EXPECT_EQ(Game().result, -1);

    PressStart();
    EXPECT_TRUE(Game().IsStarted());
    EXPECT_FALSE(Game().startUI->ActiveSelf());
    EXPECT_TRUE(Game().IsChoosing());
    EXPECT_EQ(Game().playerSel, -1);
    EXPECT_EQ(Game().result, 0);
    EXPECT_EQ(PlayerHand(), "FingerIdle");
    EXPECT_EQ(EnemyHand(), "FingerIdle");
}

TEST_F(FingerGuessGameTest, EachThrowResolvesByTheCycleAndShowsItOnTheHands) {
    struct Case {
        int player, enemy;
        int enemyLife, playerLife;
        const char *playerState, *enemyState;
    };
    const Case cases[] = {
        {Rock, Scissors, 2, 3, "Rock_Win", "Scissors_NoWin"},
        {Paper, Rock, 2, 3, "Paper_Win", "Rock_NoWin"},
        {Scissors, Paper, 2, 3, "Scissors_Win", "Paper_NoWin"},
        {Scissors, Rock, 3, 2, "Scissors_NoWin", "Rock_Win"},
        {Rock, Rock, 3, 3, "Rock_NoWin", "Rock_NoWin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playerState) + " against " + c.enemyState);
        Start();
        PressStart();
        TapChoiceAgainst(c.player, c.enemy);
        EXPECT_FALSE(Game().IsChoosing());
        EXPECT_EQ(PlayerHand(), "FingerReady");
        EXPECT_EQ(EnemyHand(), "FingerReady");
        StepSeconds(FingerGuessGame::ReadyDura);
        EXPECT_EQ(PlayerHand(), Game().fingerName[size_t(c.player)]);
        EXPECT_EQ(EnemyHand(), Game().fingerName[size_t(c.enemy)]);
        StepSeconds(FingerGuessGame::RevealDura);
        EXPECT_EQ(PlayerHand(), c.playerState);
        EXPECT_EQ(EnemyHand(), c.enemyState);
        EXPECT_EQ(Game().enemyLife, c.enemyLife);
        EXPECT_EQ(Game().playerLife, c.playerLife);
        StepSeconds(FingerGuessGame::HitDura + 0.05);
        // The first heart to break is the one at index 2; a draw breaks none.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Broken(Game().enemyHearts[i]), i == 2 && c.enemyLife == 2) << "rival heart " << i;
            EXPECT_EQ(Broken(Game().playerHearts[i]), i == 2 && c.playerLife == 2) << "player heart " << i;
        }
        ASSERT_TRUE(StepUntilChoosing());
        EXPECT_FALSE(Decided());
    }
}

TEST_F(FingerGuessGameTest, ABrokenHeartTurnsBlackFlickersAndLosesItsBody) {
    Start();
    PressStart();
    engine::GameObject* heart = Game().enemyHearts[2];
    auto* plate = HeartPart(heart, 1).GetComponent<engine::Renderer>();
    engine::Transform& body = HeartPart(heart, 2).GetTransform();
    EXPECT_EQ(plate->Color, engine::Color(1, 1, 1, 1));
    TapChoiceAgainst(Rock, Scissors);
    StepSeconds(FingerGuessGame::ReadyDura + FingerGuessGame::RevealDura + FingerGuessGame::HitDura);
    Step(2);
    // Half-transparent for a moment, then opaque again while the colour goes to black in 0.3 s.
    EXPECT_TRUE(HeartPart(heart, 0).ActiveSelf());
    EXPECT_LT(plate->Color.a, 1.f);
    EXPECT_EQ(std::string(heart->GetComponent<engine::Animator>()->GetCurrentStateInfo().name), "Heart_Hurt");
    StepSeconds(0.4);
    EXPECT_NEAR(plate->Color.r, 0.f, 1e-3);
    EXPECT_NEAR(plate->Color.a, 1.f, 1e-3);
    EXPECT_LT(body.LocalScale().x, 0.2f);
    // The other hearts are whole.
    EXPECT_EQ(HeartPart(Game().enemyHearts[1], 1).GetComponent<engine::Renderer>()->Color,
              engine::Color(1, 1, 1, 1));
}

TEST_F(FingerGuessGameTest, ThreeDrawsCostNoLifeAndEachNextThrowStartsIdle) {
    Start();
    PressStart();
    for (int i = 0; i < 3; ++i) {
        TapChoiceAgainst(Paper, Paper);
        double tapped = Now();
        ASSERT_TRUE(StepUntilChoosing());
        // A draw shows for 2.45 s and a frame.
        EXPECT_NEAR(
            Now() - tapped,
            FingerGuessGame::ReadyDura + FingerGuessGame::RevealDura + FingerGuessGame::DrawDura + 1 / 60.0,
            3 / 60.0);
        EXPECT_EQ(PlayerHand(), "FingerIdle");
        EXPECT_EQ(EnemyHand(), "FingerIdle");
    }
    EXPECT_EQ(Game().playerLife, 3);
    EXPECT_EQ(Game().enemyLife, 3);
    EXPECT_FALSE(Decided());
}

TEST_F(FingerGuessGameTest, ATapWhileTheHandsMoveDoesNothing) {
    Start();
    PressStart();
    TapChoiceAgainst(Rock, Scissors);
    for (auto* choice : Game().selectUI) EXPECT_FALSE(SceneTouch::Get(*choice).hitEnable);
    StepSeconds(0.3);
    TapChoice(Paper);
    EXPECT_EQ(Game().playerSel, Rock);
    StepSeconds(FingerGuessGame::ReadyDura);
    EXPECT_EQ(PlayerHand(), "Rock_Win");
    ASSERT_TRUE(StepUntilChoosing());
    // The next throw waits for a new tap: the one made during the show is gone.
    EXPECT_EQ(Game().playerSel, -1);
    StepSeconds(2);
    EXPECT_TRUE(Game().IsChoosing());
    EXPECT_EQ(Game().enemyLife, 2);
}

TEST_F(FingerGuessGameTest, TheRivalsThirdLostThrowWinsWithEffectSoundAndSuccess) {
    Start();
    PressStart();
    for (int i = 0; i < 2; ++i) {
        TapChoiceAgainst(Scissors, Paper);
        ASSERT_TRUE(StepUntilChoosing());
    }
    TapChoiceAgainst(Scissors, Paper);
    StepSeconds(FingerGuessGame::ReadyDura + FingerGuessGame::RevealDura);
    ASSERT_EQ(Game().enemyLife, 0);
    double resolved = Now();
    ASSERT_TRUE(StepUntilDecided(5));
    // 0.5 s to the broken heart, 1 s more, a frame and 0.2 s.
    EXPECT_NEAR(Now() - resolved, 1.5 + 1 / 60.0 + 0.2, 2 / 60.0);
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_EQ(Game().result, 1);
    EXPECT_TRUE(Game().winEffect->ActiveSelf());
    EXPECT_TRUE(SoundPlaying("Win"));
    for (auto* heart : Game().enemyHearts) EXPECT_TRUE(Broken(heart));
    for (auto* heart : Game().playerHearts) EXPECT_FALSE(Broken(heart));
}

TEST_F(FingerGuessGameTest, LosingThreeThrowsFailsWithTheFailSound) {
    Start("Level/FingerGuess/Level_2");
    PressStart();
    // Lost, drawn, lost, won, lost: the player's hearts break from index 2 down to 0.
    const std::tuple<int, int> throws[] = {
        {Rock, Paper}, {Rock, Rock}, {Paper, Scissors}, {Paper, Rock}, {Scissors, Rock}};
    for (auto [mine, theirs] : throws) {
        ASSERT_FALSE(Decided());
        TapChoiceAgainst(mine, theirs);
        ASSERT_TRUE(StepUntilChoosing());
    }
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(Game().result, -1);
    EXPECT_EQ(Game().playerLife, 0);
    EXPECT_EQ(Game().enemyLife, 2);
    EXPECT_TRUE(SoundPlaying("Fail"));
    EXPECT_FALSE(Game().winEffect->ActiveSelf());
    // The game does not go on once it is decided.
    StepSeconds(3);
    EXPECT_FALSE(Game().IsChoosing());
    EXPECT_EQ(Outcomes().size(), 1u);
}

}  // namespace
