#pragma once
// The needle. Held down it is lowered onto the candy and carves where the level moves it; released
// it rises. SetTargetPos judges every move: the marker under the needle shows whether it is on the
// shape's outline, carving off it adds to a length that first shows a warning and then cracks the
// candy. While down it jitters a little, throws dust now and then and buzzes.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine
class CandyLevel;

class PinController : public engine::Component {
  public:
    engine::GameObject* Target = nullptr;  // its forward axis is the carving plane's normal
    engine::GameObject* Pin = nullptr;
    engine::Renderer* TargetRenderer = nullptr;
    engine::Color PressColor = engine::Color(0.2f, 0.9f, 0.3f, 1.f);
    engine::Color DefaultColor = engine::Color::White();
    engine::Color WarrningColor = engine::Color(1.f, 0.15f, 0.1f, 1.f);
    engine::ParticleSystem* DrillFx = nullptr;
    float DrillShakeSpeed = 3;
    float DrillShakeOffset = 3;
    float PinHeight = 20;
    float PinMoveDownDura = 0.3f;
    float PinMoveUpDura = 0.3f;
    unsigned TargetLayerMask = 0;
    float DrillFxDura = 0.2f;
    engine::GameObject* Painters = nullptr;
    engine::GameObject* PainterOut = nullptr;
    engine::GameObject* PainterClear = nullptr;
    float DistToFail = 1;
    float DistToWarrning = 0.3f;
    float DistToHideWarrning = 0.01f;
    engine::GameObject* Pivot = nullptr;
    float RotateSpeed = 1;

    CandyLevel* Level = nullptr;

    bool IsMoveUpDown() const { return m_tweener.IsActive(); }
    bool IsPressed() const { return m_pressed; }
    float OutPaintLength() const { return m_outPaintLength; }
    float InnerPaintLength() const { return m_innerPaintLength; }
    float StartY() const { return m_startY; }

    void Press();
    void Release();
    void Move(const engine::Vector3& delta);
    void SetRotate(const engine::Vector3& v, const engine::Vector3& axis);
    void SetTargetPos();

    void Awake() override;
    void Update() override;

  private:
    void Tint(const engine::Color& color);
    void MoveHeight(float to, float seconds, bool showPaintersAtEnd);

    engine::Tween m_tweener;
    bool m_pressed = false;
    float m_drillShakeValue = 0;
    float m_startY = 0;
    engine::Plane m_plane;
    double m_lastDrillFxTime = -1e9;
    float m_outPaintLength = 0;
    float m_innerPaintLength = 0;
};
