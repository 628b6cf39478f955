#pragma once
// A directional light: shines along its object's +z with Color times Intensity. Lights can be
// switched off (the component or its object), as the fail stage does to the level it replaces.
// The window renderer lights the scene with the first light that is switched on; a scene that has
// no light at all keeps the renderer's built-in sun, and one whose lights are all off is lit by the
// ambient colour alone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Light : public Component {
  public:
    engine::Color Color = engine::Color::White();
    float Intensity = 1;

    // Lights switched on, in the order they were switched on.
    static const std::vector<Light*>& ActiveLights();
    // Lights created and not yet destroyed, on or off.
    static size_t ExistingCount();

    Vector3 Direction() const { return GetTransform().Forward(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
