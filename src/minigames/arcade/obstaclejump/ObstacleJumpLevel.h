#pragma once
// The obstacle jump arena: the rotating obstacle (its animator's float "Speed" sets how fast the bar
// sweeps, 0 until the game starts it), the player and the computer contestants under the level.
// On creation it switches the obstacle's animator on, gathers the characters and hands each the
// mini-game controller that judges them.

#include <vector>

#include "gameflow/Level.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class ObstacleJumpAI;
class ObstacleJumpCharacter;
class ObstacleJumpPlayer;

class ObstacleJumpLevel : public Level {
  public:
    ObstacleJumpPlayer* Player = nullptr;
    engine::Animator* ObstacleAnim = nullptr;

    const std::vector<ObstacleJumpAI*>& AIs() const { return m_ais; }
    const std::vector<ObstacleJumpCharacter*>& Characters() const { return m_characters; }
    // The turning obstacle (the bar lies along its forward axis), or none.
    const engine::Transform* ObstacleTransform() const;
    // Sets the obstacle's "Speed": 1 turns it as its clip says, 0 stops it.
    void SetObstacleSpeed(float speed);

    void Awake() override;

  private:
    std::vector<ObstacleJumpCharacter*> m_characters;
    std::vector<ObstacleJumpAI*> m_ais;
};
