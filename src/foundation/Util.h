#pragma once
// Small physics helpers.

#include "engine/math/Math.h"

namespace engine {
struct Collision;
}

class Util {
  public:
    // The point of the collision's first contact, or defaultPos when it reports no contact.
    static engine::Vector3 GetContactPoint(const engine::Collision& collision,
                                           const engine::Vector3& defaultPos);
};
