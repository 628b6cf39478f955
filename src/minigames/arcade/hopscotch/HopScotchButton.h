#pragma once
// One shape button of hopscotch, a 3D button pressed through its collider (SceneTouch, a ray from
// the camera). While the level takes input a press plays "True" when its shape is the row's safe
// shape and "False" otherwise, and asks the level to hop onto the tile of its shape. The level may
// light it with the hint colour (m_green), which its "Sprite_BG" child keeps over any animation.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
class Renderer;
struct PointerEventData;
}  // namespace engine
class HopScotchLevel;

class HopScotchButton : public engine::Component {
  public:
    HopScotchLevel* Level = nullptr;
    std::string Shape;
    engine::Animator* Anim = nullptr;
    bool m_green = false;
    engine::Color GreenColor = engine::Color(0.f, 1.f, 0.14044f, 1.f);

    void Awake() override;
    void LateUpdate() override;
    void OnPress(const engine::PointerEventData& data);

    engine::Renderer* Background() const { return m_spriteRenderer; }

  private:
    engine::Renderer* m_spriteRenderer = nullptr;
};
