#pragma once
// A success screen with a next-level button (an interstitial in between when the pacing allows
// one) and the end call of a coin fly-in. Created through the screen manager's ShowSuccScreen; the
// level cycle uses the completion screen instead.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "foundation/UISingletonScreen.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class SuccScreen : public UISingletonScreen<SuccScreen> {
  public:
    engine::Text* LevelText = nullptr;
    std::vector<std::string> SuccTexts;
    engine::Image* Emoji = nullptr;
    std::vector<std::string> EmojiSprites;
    engine::Animator* Anim = nullptr;
    engine::Text* RewardNumText = nullptr;
    engine::Text* RewardCoinText = nullptr;
    engine::Text* CoinText = nullptr;
    engine::GameObject* BtnVideo = nullptr;
    engine::GameObject* TouchMask = nullptr;
    engine::GameObject* BtnHint = nullptr;
    engine::GameObject* VideoIcon = nullptr;
    engine::GameObject* WaitVideo = nullptr;
    engine::Color WaitColor = engine::Color::White();
    engine::Text* PassText = nullptr;

    void Awake() override;
    void ClickNextLevel();
    void CoinFlyEnd();
    void ClickVideo() {}

  private:
    int m_baseCoin = 0;
    int m_rewardCoin = 0;
    // The next level is on its way: a second tap must not load another one.
    bool m_isLeaving = false;
};
