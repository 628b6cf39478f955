#include "minigames/contest/marbles/MarblesBot.h"

#include "engine/render/Screen.h"
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"

static const LevelBotRegistration s_marblesBot("Marbles", [](const BotSettings& s) {
    return std::make_unique<MarblesBot>(s);
});

engine::Vector2 MarblesBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.55f};
}

void MarblesBot::Tick(Level& level) {
    if (m_level != &level) m_level = level.GetGameObject().GetComponent<ShootClosestMarbleLevel>();
    if (!m_level || !m_level->CanInput()) return;
    Finger(0).Tap(TouchPoint());
}
