/*
 * Works out the level's reward and takes the player's choice through to the next level. Both
 * buttons end in FlyCoinsCo, the video one only after a rewarded video and with the larger amount;
 * it stores the coins and starts GrantRoutine, which hands over to the coin fly-in. The end of the
 * fly-in calls CoinFlyEnd, where m_playAds, set by the decline, decides whether an interstitial
 * comes before NextLevel.
 */
#include "screens/CoinReward.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "gameflow/GamePlay.h"
#include "screens/CoinFly.h"
#include "screens/CoinUI.h"
#include "screens/ScreenAds.h"

int CoinReward::Level() const {
    return GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
}

void CoinReward::Awake() {
    if (LevelText) LevelText->SetText("Level " + std::to_string(Level()));
    m_coin = CoinFor(GamePlay::Instance ? GamePlay::Instance->CoinCollected : 0);
    if (CoinText) CoinText->SetText("+" + std::to_string(m_coin));
    if (TouchMask) TouchMask->SetActive(false);
    // The fly-in must report to the same counter that FlyCoinsCo holds the amount back from, or
    // the number would stay low after the coins land.
    if (CoinFly) CoinFly->CoinUi = CoinUI;
    if (BtnNoThank) BtnNoThank->SetActive(false);
    Invoke("ShowNoThank", 0);
}

int CoinReward::CoinFor(int coinCollected) {
    return User::LevelCoinReward(coinCollected);
}

void CoinReward::ShowNoThank() {
    if (BtnNoThank) BtnNoThank->SetActive(true);
}

void CoinReward::OnOpenAnimFinish() {
    if (ScreenAnim) ScreenAnim->SetEnabled(false);
}

void CoinReward::OnClickGet() {
    AudioManager::PlayButtonSound();
    if (IsBusy() || m_closing) return;
    // Set before the request, so that a callback that comes at once still clears it.
    m_isRequesting = true;
    // The video may end after the screen is gone.
    ScreenAds::ShowRewardedVideo(
        [this, self = engine::ObjectHandle(this)](bool isShowSucc, bool isRewarded, Advertiser) {
            if (!self) return;
            m_isRequesting = false;
            // Nothing is granted without a full video; the flag is already cleared, so both
            // buttons work again.
            if (!isShowSucc || !isRewarded) return;
            int level = Level();
            ScreenAds::SetLastRewardVideoLevel(level);
            GAWrapper::PE_GoldClick(level);
            CancelInvoke("ShowNoThank");
            if (BtnNoThank) BtnNoThank->SetActive(false);
            if (TouchMask) TouchMask->SetActive(true);
            FlyCoinsCo(VideoTimes * m_coin);
        },
        AdPlacement::Coin);
}

void CoinReward::OnClickNoThank() {
    AudioManager::PlayButtonSound();
    if (IsBusy() || m_closing) return;
    if (TouchMask) TouchMask->SetActive(true);
    m_playAds = true;
    FlyCoinsCo(m_coin);
}

void CoinReward::FlyCoinsCo(int coin) {
    // Stays set for the life of the screen, which limits it to one grant.
    m_granting = true;
    // The reward is the player's, stored whole, the moment they choose; the fly-in only shows it.
    if (CoinUI) CoinUI->HoldBack(coin);
    // The hold-back comes first, so the counter already subtracts the coins when the balance
    // rises: with 100 stored and 330 granted it shows 430 - 330 = 100 until they land.
    GGame::Game::User().GrantCoinReward(coin);
    StartRoutine(GrantRoutine(coin));
}

engine::Routine CoinReward::GrantRoutine(int coin) {
    if (Anim) Anim->Play("Get");
    AudioManager::PlaySound("Cash_Appear", 1.f);
    co_await engine::WaitSeconds(FlyDelay);
    if (CoinFly) CoinFly->FlyCoin(coin);
}

void CoinReward::CoinFlyEnd() {
    if (m_closing) return;
    // A repeated end call from the fly-in stops at the check above instead of closing the screen
    // twice.
    m_closing = true;
    if (TouchMask) TouchMask->SetActive(false);
    if (m_playAds)
        OnCloseWithAds();
    else
        NextLevel();
}

void CoinReward::OnCloseWithAds() {
    int L = Level();
    if (!ScreenAds::CanPlayInterstitial(L)) {
        NextLevel();
        return;
    }
    engine::Log::Info("Play ads");
    // The level is captured by value, so a shown ad is recorded even when the screen is gone; a
    // failed one still moves a living screen on.
    ScreenAds::ShowInterstitial([self = engine::ObjectHandle(this), L](bool isShowSucc, bool, Advertiser) {
        if (isShowSucc) {
            ScreenAds::PlayedInterstitialAds(L);
            GAWrapper::PE_SuccessPageInterstitialOnClickNext(L);
        }
        if (CoinReward* screen = self.Get()) screen->NextLevel();
    });
}

void CoinReward::NextLevel() {
    if (GamePlay::Instance) GamePlay::Instance->CloseCoinReward();
}

ENGINE_REGISTER_TYPE(CoinReward, void, "CoinReward") {
    type.Field("LevelText", &CoinReward::LevelText);
    type.Field("CoinText", &CoinReward::CoinText);
    type.Field("BtnNoThank", &CoinReward::BtnNoThank);
    type.Field("ScreenAnim", &CoinReward::ScreenAnim);
    type.Field("Anim", &CoinReward::Anim);
    type.Field("TouchMask", &CoinReward::TouchMask);
    type.Field("CoinUI", &CoinReward::CoinUI);
    type.Field("CoinFly", &CoinReward::CoinFly);
    type.Operation("ShowNoThank", &CoinReward::ShowNoThank);
    type.Operation("OnOpenAnimFinish", &CoinReward::OnOpenAnimFinish);
    type.Operation("OnClickGet", &CoinReward::OnClickGet);
    type.Operation("OnClickNoThank", &CoinReward::OnClickNoThank);
    type.Operation("CoinFlyEnd", &CoinReward::CoinFlyEnd);
    type.Operation("NextLevel", &CoinReward::NextLevel);
}
