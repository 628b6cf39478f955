#pragma once
// The swinging-arrow timing bar: five segments of two cubes each (cubes 2k and 2k+1 are segment k,
// one on each side of the middle), an arrow that swings between +MaxAngle and -MaxAngle, and a
// safe zone of the first m_redNum segments. The arrow's trigger (BalanceBarArrow) tells the bar which
// cube it is over; Stop() freezes the arrow and answers whether it stopped in the safe zone.
// AdjsutColor() then resizes the safe zone by how well the last stop landed and recolours it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Renderer;
class GameObject;
}  // namespace engine

class BalanceBar : public engine::Component {
  public:
    static constexpr int kSegments = 5;

    engine::GameObject* ArrowPivot = nullptr;
    float MaxAngle = 45;
    float RotateSpeed = 25;  // degrees a second
    std::vector<engine::Renderer*> Cubes;
    // Index 4 is the unsafe colour, index 3 the colour of a narrow safe zone.
    std::vector<engine::Color> CubeMats;

    void Awake() override;
    void Update() override;

    // Starts (or resumes) the swing where it left off.
    void Run() { m_run = true; }
    // Freezes the arrow; true when it stopped inside the safe zone.
    bool Stop();
    void OnEnterCube(engine::GameObject& cube);
    void AdjsutColor();

    bool IsRunning() const { return m_run; }
    int Num() const { return m_num; }
    int RedNum() const { return m_redNum; }
    int LastNum() const { return m_lastNum; }
    // The arrow's current angle; the swing itself lives in m_angle, which no step resets.
    float ArrowAngle() const;

  private:
    void SetSegmentColor(int segment, const engine::Color& color);

    bool m_run = false;
    float m_angle = 0;
    int m_num = 0;
    int m_redNum = 4;
    int m_lastNum = 0;
};

// The arrow's trigger volume: whichever cube it enters becomes the bar's segment under the arrow.
// The arrow needs a body (a kinematic Rigidbody) so that its trigger pairs with the still cubes.
class BalanceBarArrow : public engine::Component {
  public:
    BalanceBar* Bar = nullptr;  // the BalanceBar among the parents when left empty

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
