#pragma once
// The obstacle jump controller, made from its own template beside the level: it takes the player's
// press (bound to OnPress on the overlay's touch area), starts the obstacle on the first one and
// makes the player jump on every later one, shows the one-time guide to the players of A/B group B
// (the game stands still until they press), and decides the level: won when every contestant is
// knocked out (OnAiDead), lost when the player is (Fail).

#include "foundation/AttrValue.h"
#include "gameflow/MiniGame.h"

namespace engine {
class ParticleSystem;
}
class ObstacleJumpLevel;
class UIObstacleJump;

class ObstacleJumpMiniGame : public MiniGame {
  public:
    UIObstacleJump* UI = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    ObstacleJumpLevel* Level = nullptr;
    BoolAttrValue HasShowObstacleJumpGuide{"HasShowObstacleJumpGuide", false};
    float GuideStartAngle = 0;
    float GuideEndAngle = 10;

    bool IsStart() const { return m_start; }
    bool IsGuideShown() const;

    void Awake() override;
    void Update() override;
    void OnPress();
    void OnAiDead();
    void Succ();
    void Fail();
    void PlayConfettiFx() override;

  protected:
    void OnStart() override;

  private:
    void FindLevel();
    void UpdateGuide();
    int StandingRivals() const;

    bool m_start = false;
};
