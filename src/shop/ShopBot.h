#pragma once
// The autoplay bot's answer to the coin reward screen, the skin reward popup and the shop
// (--autoplay): on a reward screen it takes the video when the bots accept videos and one is ready,
// else it declines once the decline button shows; at the start of a level, when the coins buy a
// locked item of the shop, it opens the shop from the game screen, taps the item, buys it and closes
// the shop. It acts only through taps at the buttons' screen points, as a person would.
//
// AutoPlayer adds it to its own object; it runs whatever the level's state.

#include <string>

#include "engine/core/Component.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class ShopScreen;
class UIShopItem;

class ShopBot : public engine::Component {
  public:
    // Seconds a person takes to read a screen before tapping.
    static constexpr float ReadDura = 0.6f;
    static constexpr int FingerId = 7;

    BotSettings Settings;

    void LateUpdate() override;

  private:
    bool AnswerCoinReward();
    bool AnswerSkinReward();
    bool Shop();
    bool Ready(const void* screen);
    void Tap(engine::Component& widget);
    void Tap(engine::GameObject& widget);
    UIShopItem* AffordableCell(ShopScreen& shop);
    engine::Button* ShopButton();

    const void* m_screen = nullptr;
    double m_screenSince = 0;
    bool m_fingerDown = false;
    engine::Vector2 m_releaseAt{0};
    int m_shopCheckedLevel = 0;
    int m_shopSteps = 0;
};
