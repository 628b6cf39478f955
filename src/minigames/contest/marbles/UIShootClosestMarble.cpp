/*
 * Hides the tap hint as soon as the overlay wakes, whatever state it was saved in.
 */
#include "minigames/contest/marbles/UIShootClosestMarble.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIShootClosestMarble, void, "UIShootClosestMarble") {
    type.Field("Guide1", &UIShootClosestMarble::Guide1);
}

void UIShootClosestMarble::Awake() {
    if (Guide1) Guide1->SetActive(false);
}
