#pragma once
// One member of a tug of war team: its animator holds the rope ("TriggerToSpeed"), pulls in a loop
// at its own speed ("Loop", float "PlaySpeed") and falls on its back when the rope gives way
// ("FallDown"). While pulling it sways along its local x around where it stood, one leg of 0.9 to
// 1.5 s at a time. A member of the team that loses drops into the gap as a ragdoll (Fall).

#include "engine/math/Math.h"
#include "minigames/common/RagdollPeople.h"

class TugOfWarPeople : public RagdollPeople {
  public:
    float MinPlaySpeed = 0.9f;
    float MaxPlaySpeed = 1.3f;
    float PlaySpeed = 1;

    void Awake() override;
    void Update() override;

    void OnStartPlay();
    void NextMove();
    void Idle();
    void FallDown();
    // Its half of the rope has been cut: it stops swaying, the pose staying where the sway left it,
    // and the number on its back goes (labels are drawn over everything, and the body is about to
    // go out of sight into the gap).
    void LetGo();
    // Off the rope and into the gap under physics, with a push along dir.
    void Fall(const engine::Vector3& dir);

    bool IsMoving() const { return m_move; }
    const engine::Vector3& InitPos() const { return m_initPos; }
    float TarX() const { return m_tarX; }
    float MoveDura() const { return m_moveDura; }

  private:
    engine::Vector3 m_initPos{0};
    bool m_start = false;
    bool m_move = false;
    double m_lastTime = 0;
    float m_moveDura = 1;
    float m_tarX = 0;
    float m_lastX = 0;
};
