/*
 * Shows the number of the level just played and leads on to the next one. There are two ways out:
 * the button goes through ScreenAds first, while the end of the coin fly-in moves on directly.
 * Both end in the same free function, which does nothing when no GamePlay exists.
 */
#include "screens/SuccScreen.h"

#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameflow/GamePlay.h"
#include "screens/ScreenAds.h"

namespace {
void NextLevel() {
    if (GamePlay::Instance) GamePlay::Instance->NextLevel();
}
}  // namespace

void SuccScreen::Awake() {
    UISingletonScreen::Awake();
    int level = GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
    if (LevelText) LevelText->SetText("LEVEL " + std::to_string(level));
}

void SuccScreen::ClickNextLevel() {
    if (m_isLeaving) return;
    // Set before the ad step, since the screen can stay up and take taps until that step is over.
    m_isLeaving = true;
    AudioManager::PlayButtonSound();
    // A free function is handed over, not a lambda holding this, so the call does not depend on
    // the screen still existing.
    ScreenAds::NextLevelStep(NextLevel);
}

void SuccScreen::CoinFlyEnd() {
    if (TouchMask) TouchMask->SetActive(false);
    NextLevel();
}

ENGINE_REGISTER_TYPE(SuccScreen, void, "SuccScreen") {
    type.Field("LevelText", &SuccScreen::LevelText);
    type.Field("SuccTexts", &SuccScreen::SuccTexts);
    type.Field("Emoji", &SuccScreen::Emoji);
    type.Field("EmojiSprites", &SuccScreen::EmojiSprites);
    type.Field("Anim", &SuccScreen::Anim);
    type.Field("RewardNumText", &SuccScreen::RewardNumText);
    type.Field("RewardCoinText", &SuccScreen::RewardCoinText);
    type.Field("CoinText", &SuccScreen::CoinText);
    type.Field("BtnVideo", &SuccScreen::BtnVideo);
    type.Field("TouchMask", &SuccScreen::TouchMask);
    type.Field("BtnHint", &SuccScreen::BtnHint);
    type.Field("VideoIcon", &SuccScreen::VideoIcon);
    type.Field("WaitVideo", &SuccScreen::WaitVideo);
    type.Field("WaitColor", &SuccScreen::WaitColor);
    type.Field("PassText", &SuccScreen::PassText);
    type.Operation("ClickNextLevel", &SuccScreen::ClickNextLevel);
    type.Operation("CoinFlyEnd", &SuccScreen::CoinFlyEnd);
    type.Operation("ClickVideo", &SuccScreen::ClickVideo);
}
