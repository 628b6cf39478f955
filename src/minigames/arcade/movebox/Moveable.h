#pragma once
// One box of move box: it sways left and right about where it was placed until the player swipes it
// aside, then slides to its target place. Its arrow label shows the way it must go, its highlight
// marks it while it is the next box to clear (the level turns it on and off).

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class TextLabel3D;

class Moveable : public engine::Component {
  public:
    engine::GameObject* TargetPos = nullptr;
    float IdleSpeed = 0.5f;
    float Speed = 2;
    float RangeX = 0.5f;
    TextLabel3D* Arrow = nullptr;
    engine::Color NextArrowColor{1.f, 0.9f, 0.16f, 1.f};
    engine::GameObject* Highlight = nullptr;
    bool IsGoToRight = false;
    bool IsInTarget = false;

    void Awake() override;
    void Update() override;
    void MoveToTarget();
    void Stop();
    void ShowNext(bool next);

    bool IsSwaying() const { return m_move; }
    bool IsHeadingRight() const { return m_toTarget; }
    const engine::Vector3& InitPos() const { return m_initPos; }

  private:
    engine::Vector3 m_initPos{0};
    engine::Vector3 m_startos{0};
    engine::Vector3 m_endPos{0};
    bool m_toTarget = true;
    bool m_move = true;
};
