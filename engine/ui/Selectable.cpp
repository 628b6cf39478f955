/*
 * Derives one visual state from the pointer and selection flags plus interactability, and tints
 * the target graphic when that state changes. The event handlers record flags, and a press also
 * asks the input system to select the object; Update then compares the computed state with m_state
 * and starts the fade. Enabling and disabling skip the comparison and apply the tint at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

static const bool s_selectableEnums = [] {
    RegisterEnumNames(typeid(SelectableTransition), {{"None", 0}, {"ColorTint", 1}});
    return true;
}();

ENGINE_REGISTER_TYPE(ColorBlock, void, "ColorBlock") {
    type.Field("NormalColor", &ColorBlock::NormalColor);
    type.Field("HighlightedColor", &ColorBlock::HighlightedColor);
    type.Field("PressedColor", &ColorBlock::PressedColor);
    type.Field("SelectedColor", &ColorBlock::SelectedColor);
    type.Field("DisabledColor", &ColorBlock::DisabledColor);
    type.Field("ColorMultiplier", &ColorBlock::ColorMultiplier);
    type.Field("FadeDuration", &ColorBlock::FadeDuration, FieldRange::Seconds());
}

ENGINE_REGISTER_TYPE(Selectable, void, "Selectable") {
    type.Field("Interactable", &Selectable::Interactable);
    type.Field("Transition", &Selectable::Transition);
    type.Field("TargetGraphic", &Selectable::TargetGraphic);
    type.Field("Colors", &Selectable::Colors);
}

const Color& ColorBlock::ForState(SelectionState s) const {
    switch (s) {
        case SelectionState::Normal:
            return NormalColor;
        case SelectionState::Highlighted:
            return HighlightedColor;
        case SelectionState::Pressed:
            return PressedColor;
        case SelectionState::Selected:
            return SelectedColor;
        case SelectionState::Disabled:
            return DisabledColor;
    }
    // Reached only by a value outside the enum.
    return NormalColor;
}

bool Selectable::IsInteractable() const {
    return Interactable && CanvasGroup::AllowsInteraction(GetTransform());
}

// The order of the tests is the priority. A press dragged off the widget is no longer Pressed, but
// becomes so again if the pointer returns before release, because m_pointerDown is still set.
SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown && m_pointerInside) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    m_pointerDown = true;
    if (auto* input = GetEngine().GetSystem<InputSystem>()) input->SetSelectedGameObject(&GetGameObject());
}

// Not gated by IsInteractable, so a widget made non-interactable while held still drops its press.
void Selectable::OnPointerUp(const PointerEventData&) {
    m_pointerDown = false;
}
void Selectable::OnPointerEnter(const PointerEventData&) {
    m_pointerInside = true;
}
void Selectable::OnPointerExit(const PointerEventData&) {
    m_pointerInside = false;
}

void Selectable::Awake() {
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    m_state = ComputeState();
    DoStateTransition(m_state, true);
}

// Sets Normal directly, since ComputeState could answer Disabled here. Clearing the flags keeps an
// old press or hover from showing when the widget is enabled again.
void Selectable::OnDisable() {
    m_pointerDown = m_pointerInside = m_selected = false;
    m_state = SelectionState::Normal;
    DoStateTransition(m_state, true);
}

void Selectable::Update() {
    SelectionState s = ComputeState();
    // Returning on an equal state keeps the fade from restarting every frame.
    if (s == m_state) return;
    m_state = s;
    DoStateTransition(s, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (Transition != SelectableTransition::ColorTint || !TargetGraphic) return;
    const Color& c = Colors.ForState(state);
    // The multiplier scales alpha too: with 2, the default disabled colour is passed on as 1.56
    // grey at alpha 1.
    Color tint(c.r * Colors.ColorMultiplier, c.g * Colors.ColorMultiplier, c.b * Colors.ColorMultiplier,
               c.a * Colors.ColorMultiplier);
    TargetGraphic->CrossFadeColor(tint, instant ? 0 : Colors.FadeDuration, true, true);
}

}  // namespace engine
