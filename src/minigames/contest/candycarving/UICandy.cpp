/*
 * Switches the candy overlay's two objects on and off. The warning is toggled only when its own
 * active flag differs, so repeated calls cost nothing, and an object that is not set is skipped.
 */
#include "minigames/contest/candycarving/UICandy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UICandy, void, "UICandy") {
    type.Field("IdleScreen", &UICandy::IdleScreen);
    type.Field("Warning", &UICandy::Warning);
}

void UICandy::ShowWarning() {
    if (Warning && !Warning->ActiveSelf()) Warning->SetActive(true);
}

void UICandy::HideWarning() {
    if (Warning && Warning->ActiveSelf()) Warning->SetActive(false);
}

void UICandy::HideIdle() {
    if (IdleScreen) IdleScreen->SetActive(false);
}

// Asks about the whole hierarchy, so a warning switched on under an inactive parent counts as not
// shown.
bool UICandy::IsWarningShown() const {
    return Warning && Warning->ActiveInHierarchy();
}
