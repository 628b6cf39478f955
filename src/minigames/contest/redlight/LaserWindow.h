#pragma once
// A window in the wall behind the doll that fires the laser at a caught runner. RedGreenLightLevel
// picks the window nearest the target and calls Shoot; the beam removes itself (AutoDesactive).

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class LaserWindow : public engine::Component {
  public:
    engine::GameObject* LaserPrefab = nullptr;  // a template, 5.12 units long along +z at scale 1
    static constexpr float BeamLength = 5.12f;

    // The beam created, or none without a template.
    engine::GameObject* Shoot(const engine::Vector3& target);
};
