#pragma once
// The kendama level: balls wait in a pipe behind a door; each press releases the lowest one, which
// drops through the door onto the track, rolls through the moving ring (which holds still while a
// ball is inside it) and flies towards the moving kendama. A ball that drops into the cup on top wins
// the level; when every ball has fallen out of play the level is lost. The mini-game controller
// forwards the player's press (OnPress); the balls report their triggers.

#include <vector>

#include "gameflow/Level.h"

namespace engine {
class Animator;
class BoxCollider;
class Transform;
}  // namespace engine
class KendamaBall;

class KendamaLevel : public Level {
  public:
    engine::BoxCollider* PipeDoor = nullptr;
    engine::Animator* RingAni = nullptr;
    engine::Animator* KendamaAni = nullptr;
    float RoadHeight = 8;
    float BallFinishDura = 0.3f;
    // The cups' objects (content names objects): their transforms are the cups.
    std::vector<engine::GameObject*> CorrectPosArray;

    // Every ball of the level, lowest first (the order they leave the pipe in).
    const std::vector<KendamaBall*>& Balls() const { return m_balls; }
    bool IsSucc() const { return m_succ; }
    bool IsFail() const { return m_fail; }
    bool IsRingFrozen() const { return !m_ballsOnRing.empty(); }

    void Awake() override;
    void Update() override;
    void OnPress();
    void OnBallEnterCorrectPos(KendamaBall* ball, engine::Transform* correctPos);
    void OnEnterRing(KendamaBall* ball);
    void OnExitRing(KendamaBall* ball);
    void Succ();
    void Fail();

  private:
    void UpdateRing();
    bool AllDead() const;
    bool SwitchedOnBelowLevel(const engine::Transform& tr) const;

    std::vector<KendamaBall*> m_balls;
    std::vector<KendamaBall*> m_ballsOnRing;  // a set: each ball at most once
    bool m_succ = false;
    bool m_fail = false;
    float m_ringSpeed = 1;  // the ring animator's own speed, given back when the ring is clear
};
