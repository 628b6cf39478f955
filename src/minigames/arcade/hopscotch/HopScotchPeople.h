#pragma once
// The hopping character: MoveTo hops it to a tile (or the end point) at its own height over MoveDura,
// turning towards where it goes in the first half and back (or to face the camera, world -z) in the
// second; Fall drops it through a broken tile. The hop's height and the fall are its animator's
// "Hop" and "Fall".

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
}

class HopScotchPeople : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    float MoveDura = 1;

    void MoveTo(const engine::Vector3& pos, std::function<void()> callback, bool back);
    void Fall();
};
