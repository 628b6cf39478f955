/*
 * Destroys its object delay seconds after Start, unless something else has already destroyed it by
 * the time the wait ends.
 */
#include "foundation/AutoDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(AutoDestroy, void, "AutoDestroy") {
    type.Field("delay", &AutoDestroy::delay);
}

void AutoDestroy::Start() {
    StartRoutine(DestroyLater());
}

engine::Routine AutoDestroy::DestroyLater() {
    co_await engine::WaitSeconds(delay);
    if (!GetGameObject().IsDestroyed()) GetEngine().Destroy(&GetGameObject());
}
