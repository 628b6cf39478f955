/*
 * Handles the buttons and the level label shown during play, passing most actions on to GamePlay
 * and UIManager. The reset button restarts the level at once and lets an interstitial run over it,
 * while the skip button waits for its video's callback before it touches the game. OnGameStart and
 * OnStartGame are a pair: the first brings up the idle overlay and the reset button, the second
 * takes the overlay away when play begins.
 */
#include "screens/GameScreen.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "gameflow/GamePlay.h"
#include "screens/GuideScreen.h"
#include "screens/ScreenAds.h"
#include "screens/UIManager.h"

namespace {
int CurrentLevel() {
    return GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
}
}  // namespace

void GameScreen::Awake() {
    // A first value for the label, until SetLevel is called with the real level.
    SetLevel(1);
}

void GameScreen::SetLevel(int lv) {
    if (LevelText) LevelText->SetText("LEVEL " + std::to_string(lv));
}

void GameScreen::OnGameStart() {
    if (IdleScreen) IdleScreen->SetActive(true);
    if (BtnReset) BtnReset->GetGameObject().SetActive(true);
}

void GameScreen::OnStartGame() {
    if (IdleScreen) IdleScreen->SetActive(false);
}

void GameScreen::Hide() {
    GetGameObject().SetActive(false);
}

// Running out of time here wins the level; it does not fail it.
void GameScreen::OnCountDownFinished() {
    if (GamePlay::Instance) GamePlay::Instance->GameSuccess();
}

void GameScreen::OnClickSkin() {
    AudioManager::PlayButtonSound();
    if (UIManager::Instance) UIManager::Instance->ShowShopScreen();
    GAWrapper::DE_Shop();
    GAWrapper::PE_ClickShop(CurrentLevel());
}

void GameScreen::OnClickSetting() {
    AudioManager::PlayButtonSound();
    if (UIManager::Instance) UIManager::Instance->ShowSettingScreen();
}

void GameScreen::OnClickBack() {
    AudioManager::PlayButtonSound();
    if (GamePlay::Instance) GamePlay::Instance->EnterHallState();
}

void GameScreen::OnClickReset() {
    GamePlay* game = GamePlay::Instance;
    // Once the level is decided its result screen owns what happens next.
    if (!game || game->GameState == GameState::Result) return;
    AudioManager::PlayButtonSound();
    engine::Log::Info("reset game");
    // Read before ResetGame, so that the ad record and both analytics events belong to the level
    // being restarted. Levels 1 to 3 show no interstitial on a reset, and the pacing is not even
    // asked.
    int level = game->CurrentLevel;
    // The restart does not wait for the ad: the level reloads underneath it.
    if (level >= 4 && ScreenAds::CanPlayInterstitial(level))
        ScreenAds::ShowInterstitial([level](bool isShowSucc, bool, Advertiser) {
            // The callback holds only the level number and no pointer to the screen, so it may
            // come at any time after the restart.
            if (isShowSucc) ScreenAds::PlayedInterstitialAds(level);
        });
    GAWrapper::PE_ResetClick(level);
    GAWrapper::PE_CompleteReplaypageTimes(level);
    game->ResetCount += 1;
    game->ResetGame(false);
    game->EnterGameState();
    // The restarted level waits behind the idle overlay again, as at a first start.
    OnGameStart();
    // Comes after OnGameStart, which makes the button's object active.
    if (BtnReset) BtnReset->Play("Click", 0, 0);
}

void GameScreen::OnClickSkip() {
    // A second tap during a request is dropped before the click sound and can't ask for another
    // video.
    if (m_isRequesting) return;
    AudioManager::PlayButtonSound();
    m_isRequesting = true;
    ScreenAds::ShowRewardedVideo(
        [this, self = engine::ObjectHandle(this)](bool isShowSucc, bool isRewarded, Advertiser) {
            // The game screen is permanent; only the end of the run outlives it.
            if (!self) return;
            m_isRequesting = false;
            ScreenAds::SetLastRewardVideoLevel(CurrentLevel());
            // Without a shown and rewarded video the level in play goes on untouched.
            if (!isShowSucc || !isRewarded || !GamePlay::Instance) return;
            GamePlay::Instance->ResetGame(false);
            GamePlay::Instance->EnterGameState();
        },
        AdPlacement::SkipReward);
}

// The strings are what scene content binds to, so they have to stay the same when a member is
// renamed.
ENGINE_REGISTER_TYPE(GameScreen, void, "GameScreen") {
    type.Field("LevelText", &GameScreen::LevelText);
    type.Field("IdleScreen", &GameScreen::IdleScreen);
    type.Field("BtnReset", &GameScreen::BtnReset);
    type.Field("Guide", &GameScreen::Guide);
    type.Operation("OnGameStart", &GameScreen::OnGameStart);
    type.Operation("OnStartGame", &GameScreen::OnStartGame);
    type.Operation("Hide", &GameScreen::Hide);
    type.Operation("OnCountDownFinished", &GameScreen::OnCountDownFinished);
    type.Operation("OnClickSkin", &GameScreen::OnClickSkin);
    type.Operation("OnClickSetting", &GameScreen::OnClickSetting);
    type.Operation("OnClickBack", &GameScreen::OnClickBack);
    type.Operation("OnClickReset", &GameScreen::OnClickReset);
    type.Operation("OnClickSkip", &GameScreen::OnClickSkip);
    type.Operation("PlayResetNotify", &GameScreen::PlayResetNotify);
    type.Operation("ResetControl", &GameScreen::ResetControl);
    type.Operation("OnCloseShop", &GameScreen::OnCloseShop);
}
