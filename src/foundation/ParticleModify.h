#pragma once
// Tints a group of particle effects at once (a confetti burst in the winner's colour): SetColor
// gives every listed effect's own material that colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class ParticleSystem;
}

class ParticleModify : public engine::Component {
  public:
    std::vector<engine::ParticleSystem*> PsrColorNeedSets;

    void SetColor(const engine::Color& c);
};
