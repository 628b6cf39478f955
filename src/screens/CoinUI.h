#pragma once
// The coin counter: shows the player's coins and follows every change of the balance, widening its
// number box as the number grows. Its Icon object is where flying coins land (CoinFly).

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
    void PlayNumAnim();
    void StopNumAnim();
    void PlayIconAnim() {}
    void StopIconAnim() {}

    // The box width for a number of the given length: 160 units, and 20 more per extra digit.
    static float NumWidth(const std::string& text);

  private:
    int m_listener = 0;
};
