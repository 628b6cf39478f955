#pragma once
// Dresses the player's character in every level in the outfit the player chose in the shop (or won
// as a skin reward): the outfit's template from "Vehicles/" goes under Parent, and the parts listed
// in Tinted take the outfit's current colour. Read once, when the character starts; the shop is
// only open between levels.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

class PlayerOutfit : public engine::Component {
  public:
    engine::GameObject* Parent = nullptr;
    std::vector<engine::Renderer*> Tinted;

    void Start() override;

    // The outfit object made for this character, or none.
    engine::GameObject* Outfit() const { return m_outfit; }

  private:
    engine::GameObject* m_outfit = nullptr;
};
