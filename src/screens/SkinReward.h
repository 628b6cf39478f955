#pragma once
// The skin reward popup of the scene "SkinReward": during the success sequence of a level whose row
// names an outfit the player does not own, it offers that outfit for a rewarded video. The decline
// button comes at once when no video is ready, else after 2 s. A paid-out video makes the outfit
// the player's (selected, and unlocked in the shop's catalogue so that the shop agrees); declining
// changes nothing. Either way GamePlay.CloseSkinReward lets the success sequence go on.

#include "engine/core/Component.h"

class VideoButton;

class SkinReward : public engine::Component {
  public:
    static constexpr float NoThankDelay = 2.f;

    engine::GameObject* BtnNoThank = nullptr;
    engine::GameObject* CarSkinParent = nullptr;
    engine::GameObject* TouchMask = nullptr;
    ::VideoButton* VideoButton = nullptr;
    int m_skinId = 0;

    void Awake() override;

    void ShowNoThank();
    void OnOpenAnimFinish() {}
    void OnClickGet();
    void OnClickNoThank();
    void NextLevel();

    // Whether the current level's row offers an outfit the player does not own yet.
    static bool ShouldOffer();
    // Asking its video or closing: taps are not taken.
    bool IsBusy() const { return m_isRequesting || m_closing; }

  private:
    void GrantSkin();

    bool m_isRequesting = false;
    bool m_closing = false;
};
