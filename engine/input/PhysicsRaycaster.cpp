/*
 * Exposes the two fields by name through type registration and keeps the input system's raycaster
 * list in step with this component's enabled state; both hooks do nothing when the engine has no
 * input system.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"

namespace engine {

ENGINE_REGISTER_TYPE(PhysicsRaycaster, void, "PhysicsRaycaster") {
    type.Field("EventMask", &PhysicsRaycaster::EventMask);
    type.Field("MaxDistance", &PhysicsRaycaster::MaxDistance, FieldRange::Size());
}

void PhysicsRaycaster::OnEnable() {
    if (auto* input = GetEngine().GetSystem<InputSystem>()) input->AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
    if (auto* input = GetEngine().GetSystem<InputSystem>()) input->RemoveRaycaster(this);
}

}  // namespace engine
