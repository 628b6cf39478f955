#pragma once
// A thrower of the marbles level, beside its animator: the release event of its "Throw" animation
// calls ShootBall, which throws this thrower's marble through the level above.

#include "engine/core/Component.h"

class MarblePeople : public engine::Component {
  public:
    bool IsPlayer = false;

    void ShootBall();
};
