#pragma once
// Dresses the player's character in every level in the outfit the player chose in the shop (or won
// as a skin reward): the outfit's template from "Vehicles/" goes under Parent, and the parts listed
// in Tinted take the outfit's current colour. Read when the character starts, and again when the
// shop closes, so that an outfit bought during a level is worn at once.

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
    void OnDestroy() override;
    // Takes off what the character wears and puts on the current outfit and colour.
    void Dress();

    // The outfit object made for this character, or none.
    engine::GameObject* Outfit() const { return m_outfit; }

  private:
    engine::GameObject* m_outfit = nullptr;
    int m_listener = 0;
};
