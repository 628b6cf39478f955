#pragma once
// The coin fly-in: coin images pop out, then fly one after another to the coin counter; each coin
// that lands shows its share of the amount on the counter with a cash sound, so the counter counts
// up in steps. The owning screen (the coin reward screen) stores the whole amount at once and holds
// it back from its counter (CoinUI::HoldBack) before it starts the fly-in with FlyCoin, and hears
// the end through onCoinFlyEnd, bound in its template.
//
// Lives on the object of FlyCoinsAnim, whose "CoinFly" state ends with the OnCoinFlyAnimEnd event;
// the coin images are that object's children.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/PersistentCall.h"

namespace engine {
class Animator;
}
class CoinUI;

class CoinFly : public engine::Component {
  public:
    static constexpr float FlyDura = 0.3f;
    static constexpr float CoinInterval = 0.05f;
    static constexpr float FadeDura = 0.1f;

    bool CreateCoinUi = false;
    engine::Animator* FlyCoinsAnim = nullptr;
    ::CoinUI* CoinUi = nullptr;
    std::vector<engine::PersistentCall> onCoinFlyEnd;

    int m_num = 0;
    std::vector<engine::GameObject*> m_coins;
    std::vector<int> m_coinGets;

    void Awake() override;

    void Reset();
    void FlyCoin(int coinNum);
    void OnCoinFlyAnimEnd();
    void OnOneCoinFlyEnd();
    void OnCoinFlyEnd();
    void FlyCoinsCo(int coinNum);
    void Dismiss();

    // The amount each of n coins carries when N are granted, in flight order.
    static std::vector<int> Split(int N, int n);

  private:
    engine::Routine FlyCoinsRoutine(int coinNum);
    std::vector<engine::GameObject*> CoinImages() const;
    void RestoreCoins();

    // Where each coin starts, so that every fly-in starts from the same spread.
    std::vector<engine::Vector2> m_startPositions;
};
