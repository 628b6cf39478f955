#pragma once
// Red light green light: a race to the finish line while the doll watches. GamePlay creates it from
// the level table; the touch area's relay calls OnPress and OnRelease, the doll's turn animation calls
// OnStartHit and the timer calls OnTimeOut. It runs the light cycle, shoots the runners caught moving
// at red, and reports once through LevelContext: GameSuccess when the player finishes, GameFail when
// shot or out of time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class RedGreenLightCharacter;
class RedGreenLightAI;
class RedGreenLightPlayer;
class LaserWindow;
class TrafficLight;
class UIRedGreenLight;
class TimerLong;

class RedGreenLightLevel : public Level {
  public:
    enum class GameState { Green = 0, Warrning = 1, Red = 2 };
    static constexpr float MinShotInterval = 0.1f;

    RedGreenLightPlayer* Player = nullptr;
    engine::GameObject* AIParent = nullptr;
    std::vector<RedGreenLightAI*> AIList;
    std::vector<LaserWindow*> Windows;
    std::vector<TrafficLight*> TrafficLights;
    UIRedGreenLight* UI = nullptr;
    engine::Animator* Doll = nullptr;
    TimerLong* Timer = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    GameState State = GameState::Green;
    float GreenDura = 3.5f;
    float WarringDura = 0.5f;
    float RedDura = 4;
    std::vector<engine::GameObject*> DollEyes;

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void OnPress();
    void OnRelease();
    void OnStartHit();
    void OnTimeOut();
    void Succ();
    void Fail(bool timeout);
    void DoFail();

    void Shoot(RedGreenLightCharacter& c);
    // Degrees between the doll's nearest line of sight and the runner.
    float DollSightAngle(const RedGreenLightCharacter& c) const;

    const std::vector<RedGreenLightCharacter*>& Characters() const { return m_characters; }
    const std::vector<RedGreenLightCharacter*>& HitList() const { return m_hitList; }
    bool CanDollHit() const { return m_canDollHit; }
    bool IsStarted() const { return m_start; }
    bool IsTimeOut() const { return m_timeOut; }
    bool IsFailing() const { return m_fail; }
    bool IsCycleRunning() const { return bool(m_gameCo); }

  private:
    void NumberRunners();
    engine::Routine GameCo();
    void OnGreen();
    void OnWarring();
    void OnRed();
    void DollWatch();

    bool m_start = false;
    engine::RoutineHandle m_gameCo;
    std::vector<RedGreenLightCharacter*> m_characters;
    std::vector<RedGreenLightCharacter*> m_hitList;
    bool m_canDollHit = false;
    bool m_firstGreen = true;
    double m_lastHitTime = 0;
    bool m_timeOut = false;
    bool m_fail = false;
};
