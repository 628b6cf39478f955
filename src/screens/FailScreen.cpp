/*
 * Turns the player's choice after a fail into one of three ways on. A rewarded revive enters the
 * game state again without a reset, a rewarded skip raises the stored level number and then
 * resets, and a decline or a finished count-down goes through Restart, which may show an
 * interstitial first. The ad callbacks capture the level by value and reach the screen only
 * through a handle, so the game goes on even if the screen has been destroyed.
 */
#include "screens/FailScreen.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "screens/ScreenAds.h"

namespace {
int CurrentLevel() {
    return GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
}
void ResetAndPlay() {
    if (!GamePlay::Instance) return;
    GamePlay::Instance->ResetGame(false);
    GamePlay::Instance->EnterGameState();
}
}  // namespace

void FailScreen::ShowNoThank() {
    if (BtnNoThank) BtnNoThank->SetActive(true);
}

void FailScreen::OnCountDownFinish() {
    // The revive and decline buttons set m_break, so a count-down that ends after either of them
    // does not restart the level as well.
    if (!m_break) Restart(true);
}

void FailScreen::StopCountdown() {
    if (m_seq.IsActive()) m_seq.Kill();
}

void FailScreen::OnClickVideoRevive() {
    if (m_isRequesting) return;
    AudioManager::PlayButtonSound();
    m_break = true;
    StopCountdown();
    int level = CurrentLevel();
    GAWrapper::PE_VideoReviveClick(true, level);
    // Must be set before the request, since the callback clears it and may come at once.
    m_isRequesting = true;
    // The video may end after the screen is gone; the level goes on either way.
    ScreenAds::ShowRewardedVideo(
        [self = engine::ObjectHandle(this), level](bool isShowSucc, bool isRewarded, Advertiser) {
            // Only this flag needs the screen; the rest of the callback works without it.
            if (FailScreen* screen = self.Get()) screen->m_isRequesting = false;
            if (isShowSucc && isRewarded) {
                // A paid video holds back the interstitial for the rest of this level.
                ScreenAds::SetLastRewardVideoLevel(level);
                GAWrapper::PE_VideoRevive(level);
                GAWrapper::RE_VideRevive();
                // The level goes on where it stopped.
                if (GamePlay::Instance) GamePlay::Instance->EnterGameState();
            } else {
                // A video that failed or was broken off costs the revive: the level starts over.
                ResetAndPlay();
            }
        },
        AdPlacement::Revive);
}

void FailScreen::OnClickNoThanks() {
    if (m_isRequesting) return;
    AudioManager::PlayButtonSound();
    int level = CurrentLevel();
    GAWrapper::PE_VideoReviveClick(false, level);
    GAWrapper::PE_FailScreen_Restart(level);
    m_break = true;
    StopCountdown();
    Restart(true);
}

void FailScreen::OnClickSkip() {
    if (m_isRequesting) return;
    AudioManager::PlayButtonSound();
    int level = CurrentLevel();
    GAWrapper::PE_FailScreen_Skip(level);
    m_isRequesting = true;
    ScreenAds::ShowRewardedVideo(
        [self = engine::ObjectHandle(this), level](bool isShowSucc, bool isRewarded, Advertiser) {
            if (FailScreen* screen = self.Get()) screen->m_isRequesting = false;
            if (isShowSucc && isRewarded) {
                ScreenAds::SetLastRewardVideoLevel(level);
                auto& user = GGame::Game::User();
                // Raised before ResetAndPlay, because the reset takes up the stored number: after
                // a skip of level 7 it has to find 8. The captured level still names the skipped
                // one for the ad pacing.
                user.LevelNum(user.LevelNum() + 1);
            }
            // The next level when the skip was granted, else the same one again.
            ResetAndPlay();
        },
        AdPlacement::SkipReward);
}

void FailScreen::Restart(bool needAds) {
    int level = CurrentLevel();
    // The score is cleared here, before the ad, so it is gone on both paths below.
    if (GamePlay::Instance) GamePlay::Instance->Score(0);
    if (!needAds || !ScreenAds::CanPlayInterstitial(level)) {
        ResetAndPlay();
        return;
    }
    engine::Log::Info("Play ads");
    ScreenAds::ShowInterstitial([level](bool isShowSucc, bool, Advertiser) {
        // Only an interstitial that was really shown counts for the pacing; the restart follows in
        // either case.
        if (isShowSucc) {
            ScreenAds::PlayedInterstitialAds(level);
            GAWrapper::PE_FailPageInterstitialOnClickRestart(level);
        }
        ResetAndPlay();
    });
}

// Templates and animation events refer to these names as text, so renaming a method must leave its
// string as it is.
ENGINE_REGISTER_TYPE(FailScreen, void, "FailScreen") {
    type.Field("Emoji", &FailScreen::Emoji);
    type.Field("EmojiSprites", &FailScreen::EmojiSprites);
    type.Field("BtnNoThank", &FailScreen::BtnNoThank);
    type.Field("CanRevive", &FailScreen::CanRevive);
    type.Field("CountdownText", &FailScreen::CountdownText);
    type.Field("CountdownProgress", &FailScreen::CountdownProgress);
    type.Field("VideoButton", &FailScreen::VideoButton);
    type.Field("CountdownAnim", &FailScreen::CountdownAnim);
    type.Field("TouchMask", &FailScreen::TouchMask);
    type.Operation("ShowNoThank", &FailScreen::ShowNoThank);
    type.Operation("OnCountDownFinish", &FailScreen::OnCountDownFinish);
    type.Operation("OnClickVideoRevive", &FailScreen::OnClickVideoRevive);
    type.Operation("OnClickNoThanks", &FailScreen::OnClickNoThanks);
    type.Operation("OnClickSkip", &FailScreen::OnClickSkip);
}
