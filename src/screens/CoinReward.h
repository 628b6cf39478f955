#pragma once
// The coin reward screen of the scene "CoinReward", opened after a won level: it offers the level's
// coins (300 plus three per coin collected), or three times as many for a rewarded video, flies
// them into the counter and then moves on to the next level, with an interstitial when the player
// declined the video. GamePlay opens it with ShowCoinReward; NextLevel closes it.
//
// One request at a time: while a video is asked for, or once a grant has started, both buttons do
// nothing, so a double tap or a tap on the other button never grants twice or closes twice.

#include "engine/core/Component.h"
#include "foundation/User.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class CoinUI;
class CoinFly;

class CoinReward : public engine::Component {
  public:
    static constexpr int BaseCoin = User::RewardBase;
    static constexpr int CoinPerCollected = User::RewardPerCollected;
    static constexpr int VideoTimes = 3;
    static constexpr float FlyDelay = 0.45f;

    engine::Text* LevelText = nullptr;
    engine::Text* CoinText = nullptr;
    engine::GameObject* BtnNoThank = nullptr;
    engine::Animator* ScreenAnim = nullptr;
    engine::Animator* Anim = nullptr;
    int m_coin = 0;
    engine::GameObject* TouchMask = nullptr;
    ::CoinUI* CoinUI = nullptr;
    ::CoinFly* CoinFly = nullptr;
    bool m_playAds = false;

    void Awake() override;

    void ShowNoThank();
    void OnOpenAnimFinish();
    void OnClickGet();
    void OnClickNoThank();
    void FlyCoinsCo(int coin);
    void CoinFlyEnd();
    void OnCloseWithAds();
    void NextLevel();

    // The base reward of a level in which coinCollected coins were picked up.
    static int CoinFor(int coinCollected);
    // A rewarded video is being asked for, or the coins are on their way.
    bool IsBusy() const { return m_isRequesting || m_granting; }

  private:
    engine::Routine GrantRoutine(int coin);
    int Level() const;

    bool m_isRequesting = false;
    bool m_granting = false;
    bool m_closing = false;
};
