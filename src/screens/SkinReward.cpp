/*
 * Offers the outfit named by the level's row for a rewarded video and, when the video pays out,
 * stores it as owned and current. Awake reads the outfit id once and prepares the buttons; a paid
 * video or a decline then leads to NextLevel, which hands control back to GamePlay. Two flags
 * guard this path: m_isRequesting blocks both buttons while a video is asked for, and m_closing,
 * once set, blocks them for good.
 */
#include "screens/SkinReward.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "gameflow/GamePlay.h"
#include "screens/ScreenAds.h"
#include "screens/VideoButton.h"
#include "shop/ShopCars.h"
#include "shop/SkinManager.h"

namespace {
int CurrentLevel() {
    return GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
}
}  // namespace

bool SkinReward::ShouldOffer() {
    if (!GamePlay::Instance) return false;
    int id = GamePlay::Instance->LevelData.RewardCarSkin;
    auto& content = GamePlay::Instance->GetEngine().GetContent();
    // Ids run from 0 to Count() - 1: with 5 cars, 4 can be offered while 5 and -1 are refused, so
    // IsLock gets only an id the catalogue has.
    ShopCars* cars = ShopCars::Get(content);
    if (!cars || id < 0 || id >= cars->Count()) return false;
    return cars->IsLock(id) && content.Exists("Scenes/SkinReward");
}

void SkinReward::Awake() {
    if (TouchMask) TouchMask->SetActive(false);
    if (BtnNoThank) BtnNoThank->SetActive(false);
    m_skinId = GamePlay::Instance ? GamePlay::Instance->LevelData.RewardCarSkin : 0;
    if (CarSkinParent)
        for (engine::Transform* child : CarSkinParent->GetTransform().Children())
            GetEngine().Destroy(&child->GetGameObject());
    // The button checks the ads only on its first frame; ask now, so that a ready video is seen.
    if (VideoButton) VideoButton->Refresh(true);
    if (!VideoButton || !VideoButton->IsEnable()) ShowNoThank();
    Invoke("ShowNoThank", NoThankDelay);
}

void SkinReward::ShowNoThank() {
    if (BtnNoThank) BtnNoThank->SetActive(true);
}

void SkinReward::OnClickGet() {
    AudioManager::PlayButtonSound();
    if (m_isRequesting || m_closing) return;
    // Set before the request, because a callback that ran at once would clear it first and the
    // popup would then stay blocked.
    m_isRequesting = true;
    // The video may end after the popup is gone.
    ScreenAds::ShowRewardedVideo(
        [this, self = engine::ObjectHandle(this)](bool isShowSucc, bool isRewarded, Advertiser) {
            if (!self) return;
            m_isRequesting = false;
            // A failed or unpaid video changes nothing but the request flag, so the player can tap
            // either button again.
            if (!isShowSucc || !isRewarded || m_closing) return;
            int level = CurrentLevel();
            ScreenAds::SetLastRewardVideoLevel(level);
            GAWrapper::PE_CarSkinClick(level);
            // A delayed ShowNoThank still waiting for its 2 s would otherwise bring the decline
            // button back after it is hidden.
            CancelInvoke("ShowNoThank");
            if (BtnNoThank) BtnNoThank->SetActive(false);
            if (TouchMask) TouchMask->SetActive(true);
            GrantSkin();
            NextLevel();
        },
        AdPlacement::CarSkin);
}

void SkinReward::GrantSkin() {
    // The outfit, its catalogue record and the unlocked list are one change of the player's data.
    auto batch = engine::Prefs::Get().BeginBatch();
    // The shop's catalogue records the outfit first: its SetCurrent writes CarSkin too, and a later
    // start of the shop would otherwise put back the outfit it still thinks is current.
    if (ShopCars* cars = ShopCars::Get(GetEngine().GetContent());
        cars && m_skinId >= 0 && m_skinId < cars->Count()) {
        cars->DataList[size_t(m_skinId)].Lock = false;
        cars->SetCurrent(m_skinId);
        cars->Save();
    }
    SkinManager& skins = SkinManager::Get();
    // The skin manager keeps its own unlocked mark, and an outfit that already has it is not
    // unlocked twice.
    if (CarSkinInfo* info = skins.GetSkinInfo(m_skinId); info && !info->IsUnlock) skins.UnlockSkin(m_skinId);
    GGame::Game::User().CarSkin.Value(m_skinId);
}

void SkinReward::OnClickNoThank() {
    AudioManager::PlayButtonSound();
    if (m_isRequesting || m_closing) return;
    if (TouchMask) TouchMask->SetActive(true);
    NextLevel();
}

void SkinReward::NextLevel() {
    if (m_closing) return;
    // Not reset anywhere, so CloseSkinReward is called at most once per popup.
    m_closing = true;
    if (GamePlay::Instance) GamePlay::Instance->CloseSkinReward();
}

ENGINE_REGISTER_TYPE(SkinReward, void, "SkinReward") {
    type.Field("BtnNoThank", &SkinReward::BtnNoThank);
    type.Field("CarSkinParent", &SkinReward::CarSkinParent);
    type.Field("TouchMask", &SkinReward::TouchMask);
    type.Field("VideoButton", &SkinReward::VideoButton);
    type.Operation("ShowNoThank", &SkinReward::ShowNoThank);
    type.Operation("OnOpenAnimFinish", &SkinReward::OnOpenAnimFinish);
    type.Operation("OnClickGet", &SkinReward::OnClickGet);
    type.Operation("OnClickNoThank", &SkinReward::OnClickNoThank);
    type.Operation("NextLevel", &SkinReward::NextLevel);
}
