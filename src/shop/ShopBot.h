#pragma once
// The autoplay bot's answer to the coin reward screen, the skin reward popup and the shop
// (--autoplay). On a reward screen it takes the video when the bots accept videos and one is ready
// (once: a refused video is not asked again), else it declines once the decline button shows. At
// the start of a level, when the coins buy a locked item of the shop, it opens the shop from the
// game screen, taps the item, buys it and closes the shop; with videos accepted it also asks one
// video for a locked video item per visit. As a person would, it looks whether each tap had its
// effect and taps again when it had not, and it closes the shop after a refused video or a few
// seconds without progress, then lets the level be played.
//
// It acts only through taps and swipes at the widgets' screen points (a BotFinger). AutoPlayer adds
// it to its own object and holds the level's bot back while this one is busy (Busy).

#include "engine/core/Component.h"
#include "gameflow/BotCheck.h"
#include "gameflow/BotFinger.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
}  // namespace engine
class ShopScreen;
class UIShopItem;
class VideoButton;

class ShopBot : public engine::Component {
  public:
    // Seconds a person takes to read a screen before tapping.
    static constexpr float ReadDura = 0.6f;
    // Seconds in the shop without anything changing after which the bot closes it.
    static constexpr float GiveUpDura = 4.f;
    // Seconds a tap has to show its effect before it is tried again.
    static constexpr float TapPatience = 1.f;
    static constexpr int FingerId = 8;

    BotSettings Settings;

    void LateUpdate() override;
    // Busy with a screen over the level, or about to open the shop for this level: the level's bot
    // waits meanwhile.
    bool Busy(int level);

  private:
    // What the bot reads off a reward screen.
    struct RewardView {
        const engine::Component* screen;
        VideoButton* video;
        engine::GameObject* noThank;
        bool working;  // asking a video, granting or closing
    };
    bool AnswerCoinReward(double now);
    bool AnswerSkinReward(double now);
    void AnswerReward(const RewardView& view, double now);
    bool InShop(double now);
    void OpenShopForLevel(double now);
    // Whether the shop shows something new since the last look (a selection, a page, a purchase).
    bool ShopProgressed(ShopScreen& shop);
    void LeaveShop(ShopScreen& shop, double now);
    bool NewScreen(const engine::Component* screen, double now);
    void Tap(engine::Component& widget, double now);
    UIShopItem* AffordableCell(ShopScreen& shop);
    UIShopItem* VideoCell(ShopScreen& shop);
    engine::Button* ShopButton();
    // The coins buy a locked car.
    bool CanBuyCar();

    BotFinger m_finger{FingerId};
    BotCheck m_check{TapPatience, 3};
    uint64_t m_screen = 0;  // the instance id of the screen being answered
    double m_screenSince = 0;
    bool m_videoAsked = false;    // on this screen or visit
    bool m_videoWorking = false;  // the asked video is on its way
    bool m_leaving = false;
    double m_progressAt = 0;
    long m_shopState = 0;
    int m_shopCheckedLevel = 0;
    bool m_opening = false;
};
