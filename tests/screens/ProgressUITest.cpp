// The level progress widget: the level numbers, the bar within its fill range, and the cleared and
// completed texts (the percentage truncated, never rounded up).
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ProgressUI.h"

namespace {

class ProgressUITest : public ScreensFixture {
  protected:
    // Builds the widget by hand under one root and fills in its references before any refresh. The
    // objects belong to the engine, so the returned reference must not be used after the test's
    // engine has gone.
    ProgressUI& MakeWidget() {
        engine::GameObject* root = engine->CreateGameObject("Progress");
        auto* ui = root->AddComponent<ProgressUI>();
        auto text = [&](const char* name) {
            return engine->CreateGameObject(name, &root->GetTransform())->AddComponent<engine::Text>();
        };
        ui->CurrLevelNum1 = text("Curr1");
        ui->CurrLevelNum2 = text("Curr2");
        ui->NextLevelNum1 = text("Next1");
        ui->NextLevelNum2 = text("Next2");
        ui->CompletedText = text("Completed");
        ui->CleardText = text("Cleared");
        ui->ProgressBar =
            engine->CreateGameObject("Bar", &root->GetTransform())->AddComponent<engine::Image>();
        // The ends of the fill differ from 0 and 1 so that a bar which ignores its range would
        // fail.
        ui->ProgressBarRange = {0.1f, 0.9f};
        return *ui;
    }
};

// One failed run: the progress set on the game, the text expected for it, and the bar's fill after
// mapping into its range.
struct ProgressCase {
    float progress;
    const char* completed;
    float fill;
};

class ProgressUIFailTest : public ProgressUITest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressUIFailTest, ShowsTheTruncatedPercentageOnFailure) {
    const ProgressCase& c = GetParam();
    SetAds();
    GamePlay& game = StartGame(7);
    ProgressUI& ui = MakeWidget();
    // The widget takes the progress from the game, so it has to be set before the refresh.
    game.Progress(c.progress);
    ui.RefreshResultUI(false);
    EXPECT_EQ(ui.CompletedText->GetText(), c.completed);
    EXPECT_TRUE(ui.CompletedText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.CleardText->GetGameObject().ActiveSelf());
    EXPECT_NEAR(ui.ProgressBar->GetFillAmount(), c.fill, 1e-5);
    EXPECT_EQ(ui.CurrLevelNum2->GetText(), "7");
    EXPECT_EQ(ui.NextLevelNum1->GetText(), "8");
}

// The fill is 0.1 + progress * 0.8, so 0.999 gives 0.8992 while 99.9% is cut to 99%. At 1.5 the
// formula would give 1.3 and the bar stops at 0.9, but the text is not limited and reads 150%.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressUIFailTest,
                         ::testing::Values(ProgressCase{0.999f, "99% completed", 0.8992f},
                                           ProgressCase{0, "0% completed", 0.1f},
                                           ProgressCase{0.5f, "50% completed", 0.5f},
                                           ProgressCase{1.5f, "150% completed", 0.9f}));

TEST_F(ProgressUITest, ShowsTheClearedTextOnSuccess) {
    SetAds();
    StartGame(7);
    ProgressUI& ui = MakeWidget();
    ui.RefreshResultUI(true);
    EXPECT_EQ(ui.CleardText->GetText(), "Level 7 cleared!");
    EXPECT_TRUE(ui.CleardText->GetGameObject().ActiveSelf());
    // Success and failure use separate text objects, so showing one must also hide the other.
    EXPECT_FALSE(ui.CompletedText->GetGameObject().ActiveSelf());
}

}  // namespace
