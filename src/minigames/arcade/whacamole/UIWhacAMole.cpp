/*
 * Pushes the hit count and the warning state into the overlay's widgets; a widget left null just
 * has its part skipped. Awake puts the warning away, so it stays hidden until ShowWarning.
 */
#include "minigames/arcade/whacamole/UIWhacAMole.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(UIWhacAMole, void, "UIWhacAMole") {
    type.Field("Warning", &UIWhacAMole::Warning);
    type.Field("ProgressBar", &UIWhacAMole::ProgressBar);
    type.Field("RemainingText", &UIWhacAMole::RemainingText);
}

void UIWhacAMole::Awake() {
    HideWarning();
}

void UIWhacAMole::SetProgress(int curr, int total) {
    // No hits needed reads as a full bar rather than a division by zero.
    float fill = total > 0 ? float(curr) / float(total) : 1.f;
    // 3 of 10 fills the bar to 0.3; 12 of 10 would give 1.2 and is held at 1, while the text would
    // still read 12/10.
    if (ProgressBar) ProgressBar->FillAmount = std::clamp(fill, 0.f, 1.f);
    if (!RemainingText) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", curr, total);
    RemainingText->SetText(text);
}

void UIWhacAMole::ShowWarning() {
    if (Warning && !Warning->ActiveSelf()) Warning->SetActive(true);
}

void UIWhacAMole::HideWarning() {
    if (Warning && Warning->ActiveSelf()) Warning->SetActive(false);
}
