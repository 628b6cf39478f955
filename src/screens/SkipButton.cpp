#include "screens/SkipButton.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/GamePlay.h"
#include "screens/ScreenAds.h"

namespace {
// After a press the button stays away this long, so that it does not flash back while the video opens.
constexpr double kAfterClickDura = 2.0;
// Asking whether a video is ready is not free; once every half second is often enough.
constexpr double kCheckDura = 0.5;
}  // namespace

void SkipButton::Update() {
    if (!GamePlay::Instance || !GamePlay::Instance->IsGameState()) return;
    double now = engine::Time::GetTime();
    if (now - m_lastClickSkipTime < kAfterClickDura) return;
    if (now - m_lastCheckVideoTime < kCheckDura) return;
    m_lastCheckVideoTime = now;
    Refresh();
}

void SkipButton::Refresh() {
    if (!EnableSkip || !Button) return;
    int level = GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
    bool visible = !m_isRequesting && level >= StartShowLevel &&
                   ScreenAds::IsRewardedVideoReady(AdPlacement::SkipReward);
    if (Button->ActiveSelf() != visible) Button->SetActive(visible);
}

void SkipButton::OnClickSkip() {
    AudioManager::PlayButtonSound();
    if (m_isRequesting) return;
    m_isRequesting = true;
    m_lastClickSkipTime = engine::Time::GetTime();
    Hide();
    ScreenAds::ShowRewardedVideo(
        [self = engine::ObjectHandle(this)](bool isShowSucc, bool isRewarded, Advertiser) {
            // The game screen, and this button with it, is permanent; only the end of the run
            // outlives it.
            SkipButton* button = self.Get();
            if (!button) return;
            button->m_isRequesting = false;
            GamePlay* game = GamePlay::Instance;
            if (!isShowSucc || !isRewarded || !game) return;
            ScreenAds::SetLastRewardVideoLevel(game->CurrentLevel);
            GAWrapper::PE_SkipClick(game->CurrentLevel);
            game->IsSkipping = true;
            game->GameSuccess();
        },
        AdPlacement::SkipReward);
}

void SkipButton::Hide() {
    if (Button) Button->SetActive(false);
}

ENGINE_REGISTER_TYPE(SkipButton, void, "SkipButton") {
    type.Field("Button", &SkipButton::Button);
    type.Field("EnableSkip", &SkipButton::EnableSkip);
    type.Field("StartShowLevel", &SkipButton::StartShowLevel, engine::FieldRange::Id());
    type.Operation("OnClickSkip", &SkipButton::OnClickSkip);
    type.Operation("Hide", &SkipButton::Hide);
    type.Operation("Refresh", &SkipButton::Refresh);
}
