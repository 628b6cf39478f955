#pragma once
// Marbles: a one-shot throw against an opponent. The opponent throws first and its marble rolls to
// rest; then the bar's arrow swings and the player's tap stops it: the segment under the arrow
// picks the strength of the player's throw. The marble resting farther along the lane (larger
// world z) wins, a tie goes to the player. The touch area calls OnPress; the throwers' "Throw"
// animations call ShootBall through MarblePeople at the release; each MarbleBall reports
// OnBallMoveEnd when it has stopped. The level reports once, 0.3 s after the player's marble rests.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class BalanceBar;
class MarbleBall;
class UIShootClosestMarble;

class ShootClosestMarbleLevel : public LevelCommon {
  public:
    UIShootClosestMarble* UI = nullptr;
    MarbleBall* EnemyBall = nullptr;
    MarbleBall* PlayerBall = nullptr;
    engine::Animator* EnemyAni = nullptr;
    engine::Animator* PlayerAni = nullptr;
    engine::GameObject* FirstLine = nullptr;  // transforms: the objects' own
    engine::GameObject* SecondLine = nullptr;
    engine::GameObject* ThrownBallParent = nullptr;
    float ThrowReadyDura = 0.5f;
    float PlayerThrowReadyDura = 0.3f;
    engine::Vector3 EnemyShootForce{0, 1, 4};
    std::vector<engine::Vector3> PlayerShootForceArray;
    float EnemyWaitDura = 0.1f;
    ::BalanceBar* BalanceBar = nullptr;
    float StartInputDelay = 0.3f;
    float BalanceBarFadeInDura = 0.3f;
    float BalanceBarFadeOutDura = 0.2f;
    float BrakeForce = 0.2f;
    float GravityForce = 0;

    // The bar is not shown before this many seconds after creation, however soon the opponent's
    // marble rests: the opening reads as the opponent's turn.
    static constexpr double MinOpeningDura = 3.6;
    // Between the player's marble coming to rest and the report: time to see the lines.
    static constexpr float ResultDelay = 0.3f;

    void OnPress();
    void ShootBall(bool isPlayer);
    void OnBallMoveEnd(MarbleBall& ball);

    bool CanInput() const { return m_canInput; }
    bool EnemyBallMoveEnd() const { return m_enemyBallMoveEnd; }
    const engine::Vector3& PlayerForce() const { return m_playerForce; }

  protected:
    void OnStart() override;

  private:
    engine::Routine EnemyThrow();
    engine::Routine ShowBalanceBar();
    engine::Routine PlayerThrow();
    void PlaceLine(engine::GameObject* line, float z, const char* child);

    bool m_canInput = false;
    bool m_enemyBallMoveEnd = false;
    double m_startTime = 0;
    engine::Vector3 m_BalanceBarScale{1};
    engine::Vector3 m_playerForce{0};
};
