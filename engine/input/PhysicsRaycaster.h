#pragma once
// Put on a camera's object, it lets pointer events reach the 3D colliders that camera sees: the
// input system casts from the camera through the pointer when no UI takes it. EventMask limits the
// layers hit (combined with the camera's culling mask); MaxDistance 0 means the camera's range.

#include "engine/core/Component.h"

namespace engine {

class PhysicsRaycaster : public Component {
  public:
    unsigned EventMask = 0xffffffffu;
    float MaxDistance = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
