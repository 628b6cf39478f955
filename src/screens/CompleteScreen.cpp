#include "screens/CompleteScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameflow/GamePlay.h"
#include "screens/ScreenAds.h"

namespace {
// The level number was raised before the screen was created, so this loads the next level.
// A won level leads to the coin reward before the next level (closing it loads the next level); a
// declined revive goes straight on.
void LoadNextLevel() {
    if (!GamePlay::Instance) return;
    if (GamePlay::Instance->LastLevelWon()) {
        GamePlay::Instance->ShowCoinReward();
        return;
    }
    GamePlay::Instance->ResetGame(false);
    GamePlay::Instance->EnterGameState();
}
}  // namespace

void CompleteScreen::Awake() {
    // Still the number of the level just decided: the reset that changes it comes later.
    int level = GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
    if (LevelText) LevelText->SetText("LEVEL " + std::to_string(level));
    bool won = !GamePlay::Instance || GamePlay::Instance->LastLevelWon();
    if (won) return;
    // A lost level the player moved on from was not completed.
    if (TitleText) TitleText->SetText("LEVEL SKIPPED");
    if (ResultText) ResultText->SetText("ON TO LEVEL " + std::to_string(level + 1));
    if (Header) Header->SetSprite(SkippedHeaderSprite);
    if (Stars) Stars->SetActive(false);
}

void CompleteScreen::OnAnimFinish() {
    Dismiss();
}

void CompleteScreen::Dismiss() {
    // Content that replays the animation must not load two levels.
    if (m_dismissed) return;
    m_dismissed = true;
    // A won level asks for its one interstitial on the coin reward that follows (after the player
    // has chosen, so that a paid-out video there holds it back); a declined revive asks here.
    if (GamePlay::Instance && GamePlay::Instance->LastLevelWon())
        LoadNextLevel();
    else
        ScreenAds::NextLevelStep(LoadNextLevel);
}

void CompleteScreen::NextLevel() {
    LoadNextLevel();
}

ENGINE_REGISTER_TYPE(CompleteScreen, void, "CompleteScreen") {
    type.Field("LevelText", &CompleteScreen::LevelText);
    type.Field("TitleText", &CompleteScreen::TitleText);
    type.Field("ResultText", &CompleteScreen::ResultText);
    type.Field("Header", &CompleteScreen::Header);
    type.Field("Stars", &CompleteScreen::Stars);
    type.Field("SkippedHeaderSprite", &CompleteScreen::SkippedHeaderSprite);
    type.Operation("OnAnimFinish", &CompleteScreen::OnAnimFinish);
    type.Operation("Dismiss", &CompleteScreen::Dismiss);
    type.Operation("NextLevel", &CompleteScreen::NextLevel);
}
