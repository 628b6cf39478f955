#pragma once
// Starts an animator's state at a random point of its cycle on the first frame, so that copies of
// one animation (a crowd idling) do not move in step.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class AnimStartRandom : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    std::string animName;
    float startTimeRangeMin = 0;
    float startTimeRangeMax = 1;

    void Start() override;
};
