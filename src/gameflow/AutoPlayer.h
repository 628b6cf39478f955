#pragma once
// Drives the built-in bots (--autoplay): a long-lived object that, each frame, gives the current
// level to the bot registered for its folder, making a fresh bot for each new level.

#include <memory>

#include "engine/core/Component.h"
#include "gameflow/LevelBot.h"

class AutoPlayer : public engine::Component {
public:
    BotSettings Settings;

    void LateUpdate() override;

private:
    std::unique_ptr<LevelBot> m_bot;
    const Level* m_botLevel = nullptr;
    int m_levelsSeen = 0;
};
