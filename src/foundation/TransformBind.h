#pragma once
// Sticks its object to a target while following: each frame the object stands at the target's local
// point Offset and turns as the target does, then by Rotate (degrees) in the target's frame.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class TransformBind : public engine::Component {
  public:
    engine::GameObject* Target = nullptr;
    engine::Vector3 Offset{0};
    engine::Vector3 Rotate{0};
    bool m_follow = false;

    void SetFollow(bool b) { m_follow = b; }
    void Update() override;
};
