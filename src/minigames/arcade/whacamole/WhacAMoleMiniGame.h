#pragma once
// The whac-a-mole controller, made from its own template beside the level. It owns the rules: a
// doll forced up after StartDelay, then every hole on its own random schedule; a tap (the overlay's
// touch relay calls OnPointerDown) is cast from the camera into the scene and strikes the doll it
// finds; TotalCount hits win, and the first doll that gets mad loses the level a second later.

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "gameflow/MiniGame.h"

namespace engine {
class Camera;
class ParticleSystem;
struct PointerEventData;
}  // namespace engine
class UIWhacAMole;
class WhacAMoleLevel;

class WhacAMoleMiniGame : public MiniGame {
  public:
    static constexpr int HitsToWin = 10;
    // Seconds from a doll getting mad to the failure, so that the player sees the mad doll.
    static constexpr float FailDelay = 1.f;

    ::UIWhacAMole* UIWhacAMole = nullptr;
    engine::Camera* Camera = nullptr;
    WhacAMoleLevel* Level = nullptr;
    engine::ParticleSystem* ConfettiFx = nullptr;
    int TotalCount = HitsToWin;
    float StartDelay = 1;
    float AllStartDelay = 2;
    float ScheduleInterval = 1;
    float OpenProbability = 0.5f;

    bool IsComplete() const { return m_currCount >= TotalCount; }
    bool IsGettingMad() const { return m_isGettingMad; }
    int CurrCount() const { return m_currCount; }

    void OnPointerDown(const engine::PointerEventData& eventData);
    // The tap of a pointer at a screen point (what OnPointerDown does with its event).
    void OnTap(const engine::Vector2& screenPoint);
    void OnDollHoleHit();
    void OnGettingMad();
    void OnGameFail();
    void PlayConfettiFx() override;

  protected:
    // The creation step waits for the first frame: the level is made after its controller.
    void OnStart() override;

  private:
    engine::Routine StartSequence();

    int m_currCount = 0;
    bool m_isGettingMad = false;
};
