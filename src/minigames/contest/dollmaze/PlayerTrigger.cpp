/*
 * Hands a collider that enters the volume to the calls bound in onTriggerEnter, together with this
 * component's game object; with none bound, nothing happens.
 */
#include "minigames/contest/dollmaze/PlayerTrigger.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_TYPE(PlayerTrigger, void, "PlayerTrigger") {
    type.Field("onTriggerEnter", &PlayerTrigger::onTriggerEnter);
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (onTriggerEnter.empty()) return;
    engine::InvokePersistentCalls(onTriggerEnter, GetGameObject(), engine::OpArg::Pointer(other));
}
