/*
 * Passes the hand's event up to the CandyLevel among its parents, and does nothing when there is
 * none.
 */
#include "minigames/contest/candycarving/HandHolding.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/contest/candycarving/CandyLevel.h"

ENGINE_REGISTER_TYPE(HandHolding, void, "HandHolding") {
    type.Operation("OnDropCandy", &HandHolding::OnDropCandy);
}

void HandHolding::OnDropCandy() {
    if (auto* level = GetComponentInParent<CandyLevel>()) level->OnDropCandy();
}
