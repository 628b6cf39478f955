#pragma once
#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

class ShootClosestMarbleLevel;

class MarblesBot : public LevelBot {
  public:
    explicit MarblesBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;
    static engine::Vector2 TouchPoint();

  private:
    ShootClosestMarbleLevel* m_level = nullptr;
};
