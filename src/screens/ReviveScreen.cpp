/*
 * Runs the offer to retry a lost level, from Awake through the count-down to one final Close. The
 * finished count-down, the decline button and a granted video all end in Close, which only starts
 * the closing animation; the outcome is chosen afterwards in OnAnimClose from m_isRetry. So
 * m_isRetry has to be set before Close, while m_isClose and m_isRequesting decide which taps still
 * count.
 */
#include "screens/ReviveScreen.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "screens/GameScreen.h"
#include "screens/ScreenAds.h"
#include "screens/UIManager.h"

void ReviveScreen::Awake() {
    // Taken once, so that the later analytics and the ad record name the lost level even if
    // CurrentLevel changes meanwhile.
    m_level = GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
    // The sub-animators wait until OnAnimOpen, so that they do not run during the opening
    // animation.
    for (auto* anim : SubAnims)
        if (anim) anim->SetEnabled(false);

    GAWrapper::PE_ShowReviveScreen_Times(m_level);
    auto& user = GGame::Game::User();
    // The saved level lets the People event fire once for repeated losses of the same level in a
    // row, while the Times event above counts each showing.
    if (user.LevelFirstShowRevive.Value() != m_level) {
        user.LevelFirstShowRevive.Value(m_level);
        GAWrapper::PE_ShowReviveScreen_People(m_level);
    }

    if (CountdownBar) {
        engine::Image* bar = CountdownBar;
        bar->SetFillAmount(1);
        // The fill amount is itself the clock: it runs evenly from 1 to 0, so after 2 of the 8
        // seconds it stands at 0.75. Completion counts as a decline, since m_isRetry is still
        // false then. Without a bar there is no count-down and the screen waits for a tap.
        m_tweener = engine::Tweens::To(
                        &GetGameObject(), [bar] { return bar->GetFillAmount(); },
                        [bar](float f) { bar->SetFillAmount(f); }, 0.f, CountdownDura)
                        .SetEase(engine::Ease::Linear)
                        .OnUpdate([this] { OnCountdownUpdate(); })
                        .OnComplete([this] { Close(); });
    }

    if (BtnNoThank) BtnNoThank->SetActive(false);
    Invoke("ShowNoThank", NoThankDelayDura);
}

void ReviveScreen::ShowNoThank() {
    // Close may come before this delayed call, and the button must not reappear on a closing
    // screen.
    if (BtnNoThank && !m_isClose) BtnNoThank->SetActive(true);
}

void ReviveScreen::OnAnimOpen() {
    // The main animator rests while the sub-animators play; Close turns it on again for the
    // closing animation.
    if (Anim) Anim->SetEnabled(false);
    for (auto* anim : SubAnims)
        if (anim) anim->SetEnabled(true);
}

void ReviveScreen::OnClickNoThank() {
    AudioManager::PlayButtonSound();
    if (m_isRequesting) return;
    Close();
}

void ReviveScreen::OnClickRetry() {
    AudioManager::PlayButtonSound();
    if (m_isClose || m_isRequesting) return;
    m_isRequesting = true;
    // Stopped before the request goes out, so that the count-down cannot close the screen while
    // the video is up.
    m_tweener.Pause();
    GAWrapper::PE_FailScreen_Retry(m_level);
    // The video may end after the screen is gone.
    ScreenAds::ShowRewardedVideo(
        [this, self = engine::ObjectHandle(this)](bool isShowSucc, bool isRewarded, Advertiser) {
            // Tested before any member is touched, since the captured this is of no use once the
            // screen is gone.
            if (!self) return;
            m_isRequesting = false;
            if (isShowSucc && isRewarded) {
                // A paid-out video: no interstitial follows in this level.
                ScreenAds::SetLastRewardVideoLevel(m_level);
                m_isRetry = true;
                Close();
            } else {
                // An explicit resume: the count-down runs on from where it stopped.
                m_tweener.Play();
            }
        },
        AdPlacement::Retry);
}

void ReviveScreen::Close() {
    if (m_isClose) return;
    m_isClose = true;
    // Closing is final; a count-down still running would only call Close again.
    m_tweener.Pause();
    if (Anim) Anim->SetEnabled(true);
    for (auto* anim : SubAnims) {
        if (!anim) continue;
        anim->SetEnabled(false);
        // A sub-animator stopped midway may leave its object scaled, so the size goes back to 1
        // before the closing animation.
        anim->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (Anim) Anim->Play("Close");
    if (BtnNoThank) BtnNoThank->SetActive(false);
}

void ReviveScreen::OnAnimClose() {
    if (m_isRetry) {
        RestartLevel();
        return;
    }
    // Declined: on to the next level as after a pass, without the pass analytics.
    if (UIManager::Instance) UIManager::Instance->ShowCompleteScreen();
    // The saved level rises only after the complete screen is asked for, so whatever that call
    // reads at once is still the old number.
    auto& user = GGame::Game::User();
    user.LevelNum(user.LevelNum() + 1);
}

void ReviveScreen::RestartLevel() {
    // The restart comes first, because OnGameStart prepares the game screen for a level that has
    // been loaded.
    if (GamePlay::Instance) GamePlay::Instance->Restart();
    if (UIManager::Instance && UIManager::Instance->GameScreen)
        UIManager::Instance->GameScreen->OnGameStart();
}

ENGINE_REGISTER_TYPE(ReviveScreen, void, "ReviveScreen") {
    type.Field("Anim", &ReviveScreen::Anim);
    type.Field("SubAnims", &ReviveScreen::SubAnims);
    type.Field("CountdownBar", &ReviveScreen::CountdownBar);
    type.Field("BtnNoThank", &ReviveScreen::BtnNoThank);
    type.Operation("ShowNoThank", &ReviveScreen::ShowNoThank);
    type.Operation("OnAnimOpen", &ReviveScreen::OnAnimOpen);
    type.Operation("OnClickNoThank", &ReviveScreen::OnClickNoThank);
    type.Operation("OnClickRetry", &ReviveScreen::OnClickRetry);
    type.Operation("Close", &ReviveScreen::Close);
    type.Operation("OnAnimClose", &ReviveScreen::OnAnimClose);
}
