#pragma once
// The picture of a shop cell for an outfit: the player's figure wearing it, in the colour asked for,
// drawn as flat UI shapes. The figure and the outfit are the same templates the game dresses the
// runner with (a body template and "Vehicles/" + the outfit's name), seen from the front: every
// renderer becomes an image of its shape's outline at its place, nearer parts drawn over farther ones.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Content;
}
class ShopCarData;

class OutfitFigure : public engine::Component {
  public:
    // The bare figure; parts named in Tinted take the outfit's colour.
    std::string Body = "Shop/Figure";
    std::vector<std::string> Tinted;
    // UI units per metre, and where the feet stand above the bottom of this rectangle.
    float UnitsPerMetre = 80;
    float FeetHeight = 6;

    void Show(engine::Content& content, const ShopCarData& car, const engine::Color& colour);
    // Parts drawn now.
    int PartCount() const { return int(m_parts.size()); }

  private:
    struct Part {
        engine::Vector3 position;
        engine::Vector3 size;
        int shape;
        engine::Color colour;
    };
    void Collect(engine::GameObject& go, const engine::Vector3& origin, const engine::Vector3& scale,
                 bool tintable, bool tintedAbove, const engine::Color& colour, std::vector<Part>& out) const;
    void Clear();

    std::vector<engine::GameObject*> m_parts;
    std::string m_shownName;
    engine::Color m_shownColour{-1, -1, -1, -1};
};
