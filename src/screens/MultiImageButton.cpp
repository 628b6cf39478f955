/*
 * Replaces the button's tint step: the colour for the new state is scaled by the multiplier and
 * faded onto the graphics in the button's hierarchy. Transition kinds other than ColorTint return
 * at once and change nothing.
 */
#include "screens/MultiImageButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

void MultiImageButton::DoStateTransition(engine::SelectionState state, bool instant) {
    if (Transition != engine::SelectableTransition::ColorTint) return;
    const engine::Color& c = Colors.ForState(state);
    float m = Colors.ColorMultiplier;
    // Alpha is scaled along with the colour channels, so a multiplier other than 1 also changes
    // the opacity.
    engine::Color color(c.r * m, c.g * m, c.b * m, c.a * m);
    float duration = instant ? 0.f : Colors.FadeDuration;
    // Unscaled, so that the buttons of a paused game still answer.
    for (auto* graphic : GetGameObject().GetComponentsInChildren<engine::Graphic>(true))
        graphic->CrossFadeColor(color, duration, true, true);
}

ENGINE_REGISTER_TYPE(MultiImageButton, engine::Button, "MultiImageButton") {}
