#pragma once
// Tug of war: two teams pull a rope over a gap while the player keeps the overlay's power bar in its
// window (UITugOfWar, which calls OnGameStart, PlayerWin and EnemyWin). While they pull, the team
// losing ground is drawn towards the gap in proportion to the score, the rope shakes and the members
// sway; after TimeToChangeCamPos the camera moves to CamPos2. At the decision the rope is cut: the
// loser's half tips into the gap, the blade comes down, the losers drop into the water as ragdolls
// and the winners fall on their backs; 1.5 s after the winners' half lands the level reports once
// through LevelContext.

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class TugOfWarPeople;
class UITugOfWar;

class TugOfWarLevel : public Level {
  public:
    UITugOfWar* UI = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    // Transforms are given by their objects.
    engine::GameObject* CameraTransform = nullptr;
    engine::GameObject* CamPos2 = nullptr;
    float TimeToChangeCamPos = 8;
    float CamChangeDura = 1;
    engine::GameObject* Rope = nullptr;
    float RopeShakeDura = 0.3f;
    float RopeShakeStrength = 1;
    int RopeShakeVibrato = 10;
    float RopeShakeRandom = 90;
    engine::GameObject* PlayerTeam = nullptr;
    engine::GameObject* EnemyTeam = nullptr;
    std::vector<TugOfWarPeople*> Players;
    std::vector<TugOfWarPeople*> enemyList;
    float PlayerTeamFailX = 12;
    float EnemyTeamFailX = -7;
    engine::GameObject* PlayerFakeRope = nullptr;
    engine::GameObject* EnemyFakeRope = nullptr;
    engine::GameObject* Cutter = nullptr;
    float RopeRotateDura = 0.3f;
    float CutterEndPos = -7.84f;
    float CutterMoveDura = 0.5f;
    float RopeRotStrength = 3;
    int RopeRotVibrato = 10;
    float RopeRotRandomness = 90;
    engine::ParticleSystem* PlayerTeamSplashFx = nullptr;
    engine::ParticleSystem* EnemyTeamSplashFx = nullptr;
    engine::GameObject* Flag = nullptr;
    float RopeBottomY = 0.76f;
    float RopeMoveDownDura = 0.3f;
    engine::AnimationCurve CutterMoveCure;
    float PeopleWaterYOffset = 3;

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void OnGameStart();
    void ChangeCamPos();
    void PlayerWin();
    void EnemyWin();

    bool IsStarted() const { return m_start; }
    bool IsEnded() const { return m_end; }
    const engine::Vector3& PlayerTeamStartPos() const { return m_playerTeamStartPos; }
    const engine::Vector3& EnemyTeamStartPos() const { return m_enemyTeamStartPos; }

  private:
    // The cut, the same for either side: the losers' half tips over, their members slide along it,
    // then drop; the winners fall back and their half lands; the report comes 1.5 s later.
    void Cut(bool playerWon);
    void OnCutEnd(bool playerWon);

    bool m_start = false;
    bool m_end = false;
    engine::Vector3 m_playerTeamStartPos{0};
    engine::Vector3 m_enemyTeamStartPos{0};
    engine::Vector3 m_ropePos{0};
};
