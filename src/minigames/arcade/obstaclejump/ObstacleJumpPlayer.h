#pragma once
// The player's contestant in obstacle jump: jumps when the player presses (through the game), carries
// a marker that follows it so the player knows which one is theirs, and loses the level when hit.

#include "minigames/arcade/obstaclejump/ObstacleJumpCharacter.h"

class ObstacleJumpPlayer : public ObstacleJumpCharacter {
  public:
    engine::GameObject* Indicator = nullptr;  // the marker

    void Awake() override;
    void Update() override;
    void OnDead() override;

  private:
    engine::Vector3 m_IndicatorDelta{0};
};
