/*
 * Looks up the level above the doll at each call and does nothing if there is none.
 */
#include "minigames/contest/redlight/RedLightDoll.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"

ENGINE_REGISTER_TYPE(RedLightDoll, void, "RedLightDoll") {
    type.Operation("OnStartHit", &RedLightDoll::OnStartHit);
}

void RedLightDoll::OnStartHit() {
    if (auto* level = GetComponentInParent<RedGreenLightLevel>()) level->OnStartHit();
}
