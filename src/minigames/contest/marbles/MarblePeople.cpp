/*
 * Passes the throw's release event on to the level, with IsPlayer choosing whose marble flies;
 * without a level above, nothing happens.
 */
#include "minigames/contest/marbles/MarblePeople.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"

ENGINE_REGISTER_TYPE(MarblePeople, void, "MarblePeople") {
    type.Field("IsPlayer", &MarblePeople::IsPlayer);
    type.Operation("ShootBall", &MarblePeople::ShootBall);
}

void MarblePeople::ShootBall() {
    if (auto* level = GetComponentInParent<ShootClosestMarbleLevel>()) level->ShootBall(IsPlayer);
}
