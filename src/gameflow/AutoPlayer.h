#pragma once
// Drives the built-in bots (--autoplay): a long-lived object that, each frame, gives the current
// level to the bot registered for its folder, making a fresh bot for each new level, and lets the
// screen bot answer whatever screen is up (revive, pause, settings). The level's bot waits while the
// shop bot looks into the shop at the start of a level, MaxShopWait seconds at most.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "gameflow/LevelBot.h"
#include "screens/ScreenBot.h"

class AutoPlayer : public engine::Component {
  public:
    static constexpr double MaxShopWait = 20;

    BotSettings Settings;

    void LateUpdate() override;

  private:
    std::unique_ptr<LevelBot> m_bot;
    std::unique_ptr<ScreenBot> m_screenBot;
    // By handle: a new level may be made where the freed one was, and must still get a fresh bot.
    engine::ObjectHandle<Level> m_botLevel;
    int m_levelsSeen = 0;
    double m_levelSince = 0;
};
