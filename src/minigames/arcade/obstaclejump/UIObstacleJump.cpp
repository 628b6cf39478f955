/*
 * Writes the rival count into the overlay's text; the two panels are merely registered here, and
 * ObstacleJumpMiniGame switches them.
 */
#include "minigames/arcade/obstaclejump/UIObstacleJump.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(UIObstacleJump, void, "UIObstacleJump") {
    type.Field("StartScreen", &UIObstacleJump::StartScreen);
    type.Field("Guide", &UIObstacleJump::Guide);
    type.Field("RivalsText", &UIObstacleJump::RivalsText);
}

void UIObstacleJump::ShowRivals(int standing) {
    if (RivalsText) RivalsText->SetText("RIVALS LEFT " + std::to_string(standing));
}
