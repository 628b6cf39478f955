#pragma once
// A fail screen with a video revive (the level goes on where it stopped), a skip to the next level
// after a video, and a restart with an interstitial when the pacing allows one. Created through the
// screen manager's ShowFailUI; the level cycle uses the revive screens instead. It has no count-down
// of its own: content that brings one calls OnCountDownFinish.

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/UISingletonScreen.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class FailScreen : public UISingletonScreen<FailScreen> {
  public:
    engine::Image* Emoji = nullptr;
    std::vector<std::string> EmojiSprites;
    engine::GameObject* BtnNoThank = nullptr;
    bool CanRevive = true;
    engine::Text* CountdownText = nullptr;
    engine::Image* CountdownProgress = nullptr;
    engine::GameObject* VideoButton = nullptr;
    engine::Animator* CountdownAnim = nullptr;
    engine::GameObject* TouchMask = nullptr;

    void ShowNoThank();
    void OnCountDownFinish();
    void OnClickVideoRevive();
    void OnClickNoThanks();
    void OnClickSkip();
    void Restart(bool needAds);

  private:
    void StopCountdown();

    engine::Sequence m_seq;
    bool m_break = false;
    // A rewarded request is in flight: the video buttons must not ask again, and the decline must
    // not restart the level underneath it.
    bool m_isRequesting = false;
};
