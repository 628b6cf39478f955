#pragma once
// Base of the widgets a player presses (Button): tracks whether the pointer is over it, holding it
// down or has selected it, and tints its target graphic with the colour of the resulting state. The
// tint cross-fades over the colour set's FadeDuration on real time, so buttons answer while the game
// is paused. Derived widgets that tint several graphics override DoStateTransition.

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Math.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color SelectedColor{0.96f, 0.96f, 0.96f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;

    const Color& ForState(SelectionState s) const;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool Interactable = true;
    SelectableTransition Transition = SelectableTransition::ColorTint;
    Graphic* TargetGraphic = nullptr;  // the graphic on this object when not set
    ColorBlock Colors;

    bool IsInteractable() const;
    void SetInteractable(bool interactable) { Interactable = interactable; }
    SelectionState CurrentState() const { return m_state; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnSelect() override { m_selected = true; }
    void OnDeselect() override { m_selected = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The state follows the flags and the canvas groups above; a change starts a transition.
    void Update() override;

  protected:
    // The colour of the state, times the multiplier, cross-faded on real time (at once if instant).
    virtual void DoStateTransition(SelectionState state, bool instant);
    SelectionState ComputeState() const;

  private:
    SelectionState m_state = SelectionState::Normal;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_selected = false;
};

}  // namespace engine
