#pragma once
// The coin counter: shows the player's coins and follows every change of the balance, widening its
// number box as the number grows. Its Icon object is where flying coins land (CoinFly): coins already
// stored but still in flight are held back from the number until they land, so the counter counts
// up as they arrive.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

class CoinUI : public engine::Component {
  public:
    engine::Animation* Icon = nullptr;
    engine::Animation* Num = nullptr;
    engine::Text* CoinNum = nullptr;

    void Start() override;
    void OnDestroy() override;

    void SetNum(int num);
    // The counter shows `coins` fewer than the balance until they Land.
    void HoldBack(int coins);
    void Land(int coins);
    void PlayNumAnim();
    void StopNumAnim();
    void PlayIconAnim() {}
    void StopIconAnim() {}

    // The box width for a number of the given length: 160 units, and 20 more per extra digit.
    static float NumWidth(const std::string& text);

  private:
    void ShowBalance();

    int m_listener = 0;
    int m_heldBack = 0;
};
