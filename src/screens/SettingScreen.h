#pragma once
// The settings screen, created under the screen manager's Top layer by the game and hall screens'
// settings buttons: the sound and vibration switches and a close button. Creating it applies the
// stored sound switch to the listener volume, which the game flow controller relies on at start-up;
// closing it lets game time run again.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class SettingScreen : public engine::Component {
  public:
    engine::Animator* VibratorAnim = nullptr;
    engine::Animator* SoundAnim = nullptr;
    engine::Image* VibratorImage = nullptr;
    std::string VibratorOnSprite;
    std::string VibratorOffSprite;
    engine::Image* SoundImage = nullptr;
    std::string SoundOnSprite;
    std::string SoundOffSprite;

    void OnEnable() override;
    void OnDestroy() override;

    void OnClickSoundButton();
    void OnClickVibratorButton();
    void OnClickClose();
};
