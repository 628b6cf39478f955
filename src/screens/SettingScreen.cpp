/*
 * Shows the sound and vibration switches and stores what the player picks. The switches keep no
 * state here: the stored user values are the truth, SoundButton and VibratorButton change them and
 * pick the sprites, and the animators are then told to play the state that matches. Closing
 * destroys the whole object, and the time scale is put back in OnDestroy, so that it happens
 * however the screen goes away.
 */
#include "screens/SettingScreen.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "screens/SoundButton.h"
#include "screens/VibratorButton.h"

namespace {
const char* SwitchState(bool on) {
    return on ? "On" : "Off";
}
}  // namespace

void SettingScreen::OnEnable() {
    auto& user = GGame::Game::User();
    SoundButton::Refresh(SoundImage, SoundOnSprite, SoundOffSprite);
    VibratorButton::Refresh(VibratorImage, VibratorOnSprite, VibratorOffSprite);
    // At the end of the state, so that opening the screen plays no switch transition.
    if (VibratorAnim) VibratorAnim->Play(SwitchState(user.VibratorEnable.Value()), 0, 1);
    if (SoundAnim) SoundAnim->Play(SwitchState(user.SoundEnable.Value()), 0, 1);
}

void SettingScreen::OnDestroy() {
    engine::Time::SetTimeScale(1);
}

void SettingScreen::OnClickSoundButton() {
    // The click is started before the toggle, so turning sound off still begins it at the old
    // volume, while turning sound on begins it at volume 0.
    AudioManager::PlayButtonSound();
    SoundButton::Toggle(SoundImage, SoundOnSprite, SoundOffSprite);
    GAWrapper::DE_Sound();
    // Read after the toggle has stored the new value; before it, the animator would play the state
    // being left.
    if (SoundAnim) SoundAnim->Play(SwitchState(GGame::Game::User().SoundEnable.Value()));
}

void SettingScreen::OnClickVibratorButton() {
    AudioManager::PlayButtonSound();
    VibratorButton::Toggle(VibratorImage, VibratorOnSprite, VibratorOffSprite);
    GAWrapper::DE_Vibrate();
    if (VibratorAnim) VibratorAnim->Play(SwitchState(GGame::Game::User().VibratorEnable.Value()));
}

void SettingScreen::OnClickClose() {
    AudioManager::PlayButtonSound();
    GetEngine().Destroy(&GetGameObject());
}

ENGINE_REGISTER_TYPE(SettingScreen, void, "SettingScreen") {
    type.Field("VibratorAnim", &SettingScreen::VibratorAnim);
    type.Field("SoundAnim", &SettingScreen::SoundAnim);
    type.Field("VibratorImage", &SettingScreen::VibratorImage);
    type.Field("VibratorOnSprite", &SettingScreen::VibratorOnSprite);
    type.Field("VibratorOffSprite", &SettingScreen::VibratorOffSprite);
    type.Field("SoundImage", &SettingScreen::SoundImage);
    type.Field("SoundOnSprite", &SettingScreen::SoundOnSprite);
    type.Field("SoundOffSprite", &SettingScreen::SoundOffSprite);
    type.Operation("OnClickSoundButton", &SettingScreen::OnClickSoundButton);
    type.Operation("OnClickVibratorButton", &SettingScreen::OnClickVibratorButton);
    type.Operation("OnClickClose", &SettingScreen::OnClickClose);
}
