#pragma once
// Gravity of its own for one body: the body's built-in gravity is switched off on the first frame,
// and every physics step adds an acceleration of globalGravity x gravityScale along world up,
// whatever the body's mass (a feather that floats, a ball that drops fast).

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

class CustomGravity : public engine::Component {
  public:
    static constexpr float DefaultGravity = -9.81f;

    engine::Rigidbody* Rigidbody = nullptr;
    float gravityScale = 1;
    float globalGravity = DefaultGravity;

    void Start() override;
    void FixedUpdate() override;
};
